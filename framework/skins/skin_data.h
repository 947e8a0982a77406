#pragma once

#include "framework/common.h"

#include <string>

namespace Corvane {

class AbstractSkinsDatabase;
struct SkinSave;

class ISkinData {
public:
    virtual ~ISkinData() = default;

    virtual const std::string& ID() const = 0;
    virtual int Hash() const = 0;
    virtual bool IsUnlocked() const = 0;
    virtual AbstractSkinsDatabase* SkinsProvider() const = 0;
    virtual void Initialise(AbstractSkinsDatabase* provider) = 0;
    virtual void Unlock() = 0;
};

/// A skin and its save record. Each kind of skin adds its looks.
class AbstractSkinData : public ISkinData {
public:
    /// Unique across all databases; it names the save record.
    std::string id;

    template <class Visitor>
    void Fields(Visitor& field) {
        field("id", id);
    }

    const std::string& ID() const override { return id; }
    int Hash() const override { return hash; }
    bool IsUnlocked() const override;
    AbstractSkinsDatabase* SkinsProvider() const override { return skinsProvider; }
    void Initialise(AbstractSkinsDatabase* provider) override;

    /// Marks the save, but tells no listener: that is `SkinsController::UnlockSkin`.
    void Unlock() override;

private:
    int hash = 0;
    AbstractSkinsDatabase* skinsProvider = nullptr;
    SkinSave* save = nullptr;
};

} // namespace Corvane
