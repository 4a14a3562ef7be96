#pragma once

#include <string>

/// Records what the player does between losing a battle and playing again, and reports it once as
/// "PLAYER_FLOW". Only `TrackingLose` does anything while no record is open.
namespace vex::PlayerFlowTracking {

/// Opens a record, or starts the open one anew.
void TrackingLose(int level);

// What the player does meanwhile, strongest first. The record keeps only the strongest.
void TrackingWatchAds(const std::string& location);
void TrackingGacha();
void TrackingBarrack();
void TrackingChangeInfo();

// Each of these reports the record and closes it.
void TrackingPlay();
void TrackingRetry();

/// Closes the record without a report.
void Reset();

} // namespace vex::PlayerFlowTracking
