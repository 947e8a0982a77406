/*
 * Chooses the storage on every call: a registered service wins over the launch-wide default.
 */
#include "framework/save/save_wrapper.h"

#include "platform/core/launch.h"

namespace Corvane {

BaseSaveWrapper& BaseSaveWrapper::ActiveWrapper() {
    if (BaseSaveWrapper* provided = Services::Find<BaseSaveWrapper>()) return *provided;
    return Launch::State<DefaultSaveWrapper>();
}

} // namespace Corvane
