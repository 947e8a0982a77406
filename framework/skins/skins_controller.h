#pragma once

#include "framework/skins/skins_handler.h"
#include "platform/core/event.h"
#include "platform/scene/game_object.h"

namespace Corvane {

struct SkinControllerSave;

/// What a store needs of whoever keeps the skins.
class ISkinsProvider {
public:
    virtual ~ISkinsProvider() = default;

    /// For an unknown id it logs an error and returns null; the other forms that take an id then do nothing.
    virtual ISkinData* GetSkinData(std::string_view skinId) const = 0;

    virtual void UnlockSkin(std::string_view skinId, bool select = false) = 0;
    virtual void UnlockSkin(ISkinData* skin, bool select = false) = 0;
    virtual bool IsSkinSelected(std::string_view skinId) const = 0;
    virtual bool IsSkinSelected(const ISkinData* skin) const = 0;

    /// It does not check that the skin is unlocked.
    virtual void SelectSkin(std::string_view skinId) = 0;
    virtual void SelectSkin(ISkinData* skin) = 0;
};

/// Keeps which skin of each database is selected. Unlocking and selecting both mark the save, so that a skin
/// that cost nothing, such as a reward, is not lost with a launch that writes nothing else.
class SkinsController final : public Component, public ISkinsProvider {
public:
    using SkinCallback = Event<ISkinData*>::Handler;

    SkinsHandler handler;

    /// Null until `Init`.
    static SkinsController* Instance();
    static Event<ISkinData*>& SkinUnlocked();
    static Event<ISkinData*>& SkinSelected();

    /// Restores the saved selection. A database with none has its first skin unlocked and selected.
    /// It raises no events.
    void Init();

    ISkinData* GetSkinData(std::string_view skinId) const override;
    void UnlockSkin(std::string_view skinId, bool select = false) override;
    void UnlockSkin(ISkinData* skin, bool select = false) override;
    bool IsSkinSelected(std::string_view skinId) const override;
    bool IsSkinSelected(const ISkinData* skin) const override;
    void SelectSkin(std::string_view skinId) override;
    void SelectSkin(ISkinData* skin) override;

    /// False, with no error, for an unknown id.
    bool IsSkinUnlocked(std::string_view skinId) const;

    /// Null for a database that has no skins.
    ISkinData* GetSelectedSkin(const AbstractSkinsDatabase* provider) const;

    /// The first database that is a `Database`. Without one, this and the next three return nothing.
    template <class Database>
    Database* GetProvider() const {
        for (const auto& provider : handler.skinProviders)
            if (auto* match = dynamic_cast<Database*>(provider.get())) return match;
        return nullptr;
    }

    template <class Database>
    typename Database::Skin* GetSelectedSkin() const {
        return static_cast<typename Database::Skin*>(GetSelectedSkin(GetProvider<Database>()));
    }

    template <class Database>
    std::vector<typename Database::Skin*> GetUnlockedSkins() const {
        std::vector<typename Database::Skin*> unlocked;
        if (Database* provider = GetProvider<Database>())
            for (auto& skin : provider->skins)
                if (skin.IsUnlocked()) unlocked.push_back(&skin);
        return unlocked;
    }

    /// Unlocks and selects the database's first skin.
    template <class Database>
    typename Database::Skin* UnlockAndSelect() {
        Database* provider = GetProvider<Database>();
        auto* skin = provider && !provider->skins.empty() ? &provider->skins.front() : nullptr;
        UnlockSkin(skin, true);
        return skin;
    }

private:
    void InitProvider(AbstractSkinsDatabase& provider);
    ISkinData* FindSkin(std::string_view skinId) const;
    void UpdateSave();

    SkinControllerSave* save = nullptr;

    /// At most one for each database, in the handler's order.
    std::vector<ISkinData*> selectedSkins;
};

} // namespace Corvane
