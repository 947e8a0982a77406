#pragma once

#include "framework/save/serializer.h"

namespace Corvane {

/// Where saves are stored.
class BaseSaveWrapper {
public:
    virtual ~BaseSaveWrapper() = default;

    /// The one provided as a service before the save is loaded, or else a `DefaultSaveWrapper`.
    static BaseSaveWrapper& ActiveWrapper();

    virtual GlobalSave Load(const std::string& name) = 0;

    /// Throws when the save was not stored.
    virtual void Save(const GlobalSave& save, const std::string& name) = 0;
    virtual void Delete(const std::string& name) = 0;

    /// Whether `Save` may run off the main thread.
    virtual bool UseThreads() const { return false; }
};

class DefaultSaveWrapper : public BaseSaveWrapper {
public:
    GlobalSave Load(const std::string& name) override { return Serializer::Deserialize(name); }
    void Save(const GlobalSave& save, const std::string& name) override { Serializer::Serialize(save, name); }
    void Delete(const std::string& name) override { Serializer::DeleteFileAtPDP(name); }
    bool UseThreads() const override { return true; }
};

/// For a web build, which has nowhere to store a save.
class WebGLSaveWrapper final : public BaseSaveWrapper {
public:
    GlobalSave Load(const std::string&) override { return {}; }
    void Save(const GlobalSave&, const std::string&) override {}
    void Delete(const std::string&) override {}
};

} // namespace Corvane
