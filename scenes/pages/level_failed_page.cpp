/*
 * Builds the page shown after a failed level and connects its parts to UILevelFailed: level pill,
 * lives counter, header, revive offer, and the menu and replay buttons. The lives panel may be
 * null and is passed on to both the page and the counter. The animations wrap objects that already
 * exist, so each is set after the part it moves.
 */
#include "scenes/pages/game_pages.h"
#include "scenes/pages/lives_parts.h"
#include "scenes/pages/pages.h"
#include "screens/results/ui_level_failed.h"

namespace Scenes {

void LevelFailedPage(const Component& mainCanvas, AddLivesPanel* livesPanel) {
    RectTransform& root = PageRoot(mainCanvas, "Level failed page");
    auto& page = root.Object().AddComponent<UILevelFailed>();

    Image& dim = Dim(root, 0.82f);
    dim.raycastTarget = true;
    page.backgroundFade = UIFadeAnimation(Ref<Component>(dim));

    RectTransform& safe = Node(root, "Safe area");
    page.safeAreaRectTransform = safe;

    // Ends 144 from the top. The heart of the counter below reaches up to 160, so 16 remain
    // between them.
    page.levelText = LevelPill(safe, {.size = {320, 96}, .anchor = Anchor::TOP, .at = {0, -96}});
    // Under the level's pill, and clear above the picture: the heart and its button stand out of the pill.
    page.livesIndicator =
        LivesCounter(safe, {.size = {330, 96}, .anchor = Anchor::TOP, .at = {0, -222}}, livesPanel);
    page.addLivesPanel = livesPanel;

    RectTransform& content = CentredContent(safe);
    RectTransform& header =
        Node(content, "Header", {.size = {1000, 700}, .anchor = Anchor::TOP, .at = {0, -560}});
    Image& rays = Picture(header, "ui/rays", {.size = {860, 860}, .at = {0, 60}});
    rays.color = Palette::SKY.WithAlpha(0.45f);
    page.shineEffect = rays.Object().AddComponent<ShineEffect>();
    // Its top stays under the lives counter and its platform clear above the title.
    Picture(header, "results/lose", {.size = {580, 398}, .at = {0, 66}});

    RectTransform& label = Node(header, "Level failed", {.size = {900, 130}, .at = {0, -190}});
    page.levelFailed = UIScaleAnimation(Ref<Component>(label));
    Label(label, Key("Level_failed"), 96, Fill());

    // The text and the button sit flush with the two ends of this box: 100 + 40 free + 190 = 330.
    RectTransform& revive = Node(content, "Revive offer", {.size = {760, 330}, .at = {0, -130}});
    Label(revive, Key("Revive_text"), 50, {.size = {760, 100}, .anchor = Anchor::TOP, .at = {0, -50}});
    page.reviveButton = IconTextButton(revive, "Revive", "icons/video", Key("Revive"), ButtonStyle::Offer,
                                       {.size = {600, 190}, .anchor = Anchor::BOTTOM, .at = {0, 95}});
    // Scales the whole offer, text included, and not the button alone.
    page.reviveButtonScalable = UIScaleAnimation(Ref<Component>(revive));

    page.menuButton = IconTextButton(content, "Menu", "icons/home", Key("Menu"), ButtonStyle::Neutral,
                                     {.size = {380, 160}, .anchor = Anchor::BOTTOM, .at = {-210, 220}});
    page.menuButtonScalable = UIScaleAnimation(Ref<Component>(page.menuButton));
    // Mirrors the menu button: centres at -210 and 210 with a width of 380 leave a gap of 40.
    page.replayButton = IconTextButton(content, "Replay", "icons/replay", Key("Replay"), ButtonStyle::Confirm,
                                       {.size = {380, 160}, .anchor = Anchor::BOTTOM, .at = {210, 220}});
    page.replayButtonScalable = UIScaleAnimation(Ref<Component>(page.replayButton));
}

} // namespace Scenes
