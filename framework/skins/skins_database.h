#pragma once

#include "framework/skins/skin_data.h"

#include <typeinfo>
#include <vector>

namespace Corvane {

/// All the skins of one kind. Its first skin is the one that a new player has.
class AbstractSkinsDatabase {
public:
    virtual ~AbstractSkinsDatabase() = default;

    virtual int SkinsCount() const = 0;
    virtual const std::type_info& SkinType() const = 0;
    virtual ISkinData* GetSkinData(int index) = 0;

    /// Null when there is no skin with exactly that id.
    virtual ISkinData* GetSkinData(std::string_view id) = 0;

    /// Binds each skin to its save record. Neither the database nor its skins may move afterwards.
    virtual void Init() = 0;
};

template <std::derived_from<AbstractSkinData> T>
class GenericSkinsDatabase : public AbstractSkinsDatabase {
public:
    using Skin = T;

    std::vector<T> skins;

    template <class Visitor>
    void Fields(Visitor& field) {
        field("skins", skins);
    }

    int SkinsCount() const override { return static_cast<int>(skins.size()); }
    const std::type_info& SkinType() const override { return typeid(T); }
    T* GetSkinData(int index) override { return &skins.at(static_cast<size_t>(index)); }

    T* GetSkinData(std::string_view id) override {
        const auto skin = std::ranges::find(skins, id, &T::id);
        return skin == skins.end() ? nullptr : &*skin;
    }

    void Init() override {
        for (T& skin : skins) skin.Initialise(this);
    }
};

} // namespace Corvane
