#pragma once

#include <functional>

namespace Scenes {

/// The test consent service's form: it asks whether ads may be shown, says plainly that it is a test and
/// that a refusal turns every ad off, and answers once. It speaks the device's language, as a phone's own
/// consent form does, and stands over the loading screen it is asked behind. Named "Test consent", with
/// the buttons "Agree" and "Refuse".
void AskTestConsent(std::function<void(bool agree)> answer);

} // namespace Scenes
