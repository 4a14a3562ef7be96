#pragma once

#include "game/popups/book/BookCard.h"

namespace vex {

struct HeroConfig;

/// The card of a hero, whose level is bought with diamonds.
class BookHeroInfo : public BookCard {
public:
    /// `config` must outlive the card.
    void Init(const HeroConfig& config);
    BookPage PageAt(int level) const override;

    /// The diamonds for the next level; none while it is locked or at the top.
    std::optional<int> GemToLevelUp() const;
    /// Pays for the next level and saves. Returns false, having done nothing, if it cannot.
    bool LevelUp();

private:
    const HeroConfig* _data = nullptr;
};

} // namespace vex
