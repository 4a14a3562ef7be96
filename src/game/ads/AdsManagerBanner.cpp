/*
 * Creates the banner at a size chosen from the screen and the remote banner mode, and asks to show
 * it each time it loads. A failed load is tried again after a fixed wait. A banner that fails the
 * height check, while high ones are to be hidden, is destroyed and replaced by a new one, which
 * goes through the same steps.
 */
#include "engine/core/Log.h"
#include "engine/render/Screen.h"
#include "engine/storage/Settings.h"
#include "game/ads/AdsManager.h"
#include "game/ads/BannerRules.h"
#include "game/state/MainModel.h"

namespace vex {
namespace {

constexpr float kBannerRetrySeconds = 10;

// Built anew for each use, so the rules follow the present size of the screen.
BannerRules RulesOfScreen() {
    return {Screen::Size(), Screen::Dpi()};
}

} // namespace

void AdsManager::InitBanner() {
    if (_isBannerLoaded)
        return;
    const BannerMode& mode = MainModel::remoteConfigValue.bannerMode;
    Log::Info("Banner mode: {}", mode.bannerMode);
    _bannerAd = &AdService::Get().CreateBanner(Settings::Current().ServiceKey("adBannerId"),
                                               RulesOfScreen().SizeFor(mode));
    Listen(_bannerAd->onLoaded, &AdsManager::OnBannerLoaded);
    Listen(_bannerAd->onLoadFailed, &AdsManager::OnBannerLoadFailed);
    Listen(_bannerAd->onDisplayed, ReportRevenue);
}

void AdsManager::LoadBanner() {
    // Checked at every load, so a retry that falls due after ads were removed ends the chain.
    if (_bannerAd && !MainModel::isRemoveAds)
        _bannerAd->Load();
}

void AdsManager::CheckingShowBanner() {
    if (!_isBannerLoaded)
        LoadBanner();
}

void AdsManager::ShowBanner() {
    if (MainModel::isRemoveAds || !MainModel::remoteConfigValue.isShowBanner)
        return;
    Log::Info("=========ADS: Show banner");
    if (_bannerAd)
        _bannerAd->Show();
}

void AdsManager::HideBanner() {
    Log::Info("=========ADS: Hide banner");
    if (_bannerAd)
        _bannerAd->Hide();
}

void AdsManager::OnBannerLoaded(const AdInfo& info) {
    Log::Info("=========ADS:: BANNER LOADED");
    _isBannerLoaded = true;
    if (!RulesOfScreen().CheckBannerHeight(info) && MainModel::remoteConfigValue.hideHighBanner)
        DestroyTallBanner();
    else
        ShowBanner();
}

void AdsManager::OnBannerLoadFailed(const std::string& message) {
    Log::Info("=========ADS:: BANNER LOAD FAIL::{}", message);
    After(kBannerRetrySeconds, [this] { LoadBanner(); });
}

void AdsManager::DestroyTallBanner() {
    // Must be cleared first, or InitBanner would return early and create no replacement.
    _isBannerLoaded = false;
    _bannerAd->Self().Destroy();
    InitBanner();
    LoadBanner();
}

} // namespace vex
