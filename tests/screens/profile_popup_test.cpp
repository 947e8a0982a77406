// The profile popup played through the screen: a name is typed, an avatar chosen and saved, and the boards
// and the menu then show them.

#include "gameplay/board/level_controller.h"
#include "gameplay/flow/game_controller.h"
#include "live/profile/profile_images.h"
#include "live/profile/user_data.h"
#include "platform/ui/events/event_system.h"
#include "screens/menu/ui_main_menu.h"
#include "screens/profile/ui_profile_change.h"
#include "screens/ranking/ui_ranking.h"
#include "tests/player/board_player.h"
#include "tests/player/player.h"

#include <gtest/gtest.h>

namespace Testing {
namespace {

using Corvane::GameController;

void Type(Player& player, std::string text) {
    player.Send({.type = WindowEvent::Type::Text, .text = std::move(text)});
}

void Press(Player& player, EditKey key, int times = 1) {
    for (int i = 0; i < times; ++i) player.Send({.type = WindowEvent::Type::Key, .key = key});
}

const Button& SaveButton(Player& player) {
    return *player.Find("Save")->GetComponent<Button>();
}

const AvatarScrollViewManager& Grid(Player& player) {
    return *player.Find("Avatars")->GetComponent<AvatarScrollViewManager>();
}

bool IsMarked(Player& player, int profileId) {
    const GameObject* avatar = player.Find(fmt::format("Avatar {}", profileId));
    return avatar && avatar->GetTransform().Child(1).Object().ActiveSelf();
}

TEST(ProfilePopup, SavesANameOfFourCharactersAndTheChosenAvatarForTheMenuAndTheBoards) {
    Player player;
    player.LeaveTheTutorial();
    const UserData before = GameController::UserProfileData();

    player.Tap("Profile");
    player.Wait(1s);
    ASSERT_TRUE(player.Sees("Profile popup"));
    EXPECT_EQ(player.Reads("Name field"), "Player_cdef");
    EXPECT_EQ(player.Reads("Name hint"), "Name must have a length between 4 and 10 characters");
    // Every avatar, each once, and the player's own first and marked.
    const auto& avatars = Grid(player).AvatarDataList();
    ASSERT_EQ(avatars.size(), size_t(ProfileImageConstants::TOTAL_IMAGE_COUNT));
    EXPECT_EQ(avatars.front().profileId, before.ProfileId);
    EXPECT_TRUE(IsMarked(player, before.ProfileId));

    // The board under the popup takes no tap, and neither does the tab bar.
    const RectTransform& tab = RectTransform::Of(*player.Find("Ranking tab"));
    const GameObject* hit = EventSystem::Raycast(LocalPointToScreen(tab, tab.GetRect().Center()));
    EXPECT_TRUE(hit && hit->GetTransform().IsChildOf(player.Find("Profile popup")->GetTransform()));
    for (const LevelElementBehavior* element : LevelController::LevelElements())
        if (LevelElement::IsCharacterElement(element->ElementType())) {
            EXPECT_FALSE(TapCell(player, element->GetElementPosition()));
            break;
        }
    EXPECT_FALSE(GameController::IsGameActive());

    // Three characters in four bytes are still three.
    player.Tap("Name field");
    Press(player, EditKey::End);
    Press(player, EditKey::Backspace, 12);
    Type(player, "Zoë");
    EXPECT_FALSE(SaveButton(player).interactable);

    // Choosing an avatar allows a save, but the name is refused and nothing is stored.
    const int chosen = avatars.at(3).profileId;
    player.Tap(fmt::format("Avatar {}", chosen));
    EXPECT_TRUE(IsMarked(player, chosen));
    EXPECT_FALSE(IsMarked(player, before.ProfileId));
    EXPECT_TRUE(SaveButton(player).interactable);
    player.Tap("Save");
    EXPECT_EQ(player.Reads("Name hint"), "Please choose a name longer than 3 characters");
    EXPECT_TRUE(player.Sees("Profile popup"));
    EXPECT_EQ(UserDataPrefs::LoadUserData()->UserName, "Player_cdef");

    // Markup in a name is only characters; the field stops at eleven of them, the length of the name that
    // it was opened with.
    player.Tap("Name field");
    Press(player, EditKey::End);
    Type(player, "<b>xyzwvut");
    EXPECT_EQ(player.Reads("Name field"), "Zoë<b>xyzwv");
    player.Tap("Save");
    player.Wait(1s);
    EXPECT_FALSE(player.Sees("Profile popup"));
    const std::optional<UserData> stored = UserDataPrefs::LoadUserData();
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->UserName, "Zoë<b>xyzwv");
    EXPECT_EQ(stored->ProfileId, chosen);
    EXPECT_EQ(stored->UserId, before.UserId);
    const Sprite* chosenPicture = Sprite::Find(ProfileImages::PathOf(chosen));
    EXPECT_EQ(Corvane::UIController::GetPage<Corvane::UIMainMenu>().userProfileImage->sprite, chosenPicture);

    // The weekly board shows the new name, as plain text, with the new avatar.
    player.Tap("Ranking tab");
    player.Wait(2s);
    const RankRowItem* own = nullptr;
    for (const RankRowItem* row : FindComponents<RankRowItem>())
        if (row->Object().ActiveInHierarchy() && row->background->sprite == row->selectedBackgroundSprite &&
            row->rankText->GetText() != "200+")
            own = row;
    ASSERT_TRUE(own);
    EXPECT_EQ(own->playerNameText->GetText(), "Zoë<b>xyzwv");
    EXPECT_FALSE(own->playerNameText->richText);
    EXPECT_EQ(own->profileImage->sprite, chosenPicture);

    // The next launch keeps both, and the grid puts the new avatar first.
    player.RelaunchAfter(1min);
    player.LeaveTheTutorial();
    player.Tap("Profile");
    player.Wait(1s);
    EXPECT_EQ(player.Reads("Name field"), "Zoë<b>xyzwv");
    EXPECT_EQ(Grid(player).AvatarDataList().front().profileId, chosen);
}

/// The first two numbers of a text, in any language's wording of them.
std::pair<int, int> TwoNumbers(const std::string& text) {
    std::vector<int> numbers;
    for (size_t i = 0; i < text.size();) {
        if (!std::isdigit(static_cast<unsigned char>(text[i]))) {
            ++i;
            continue;
        }
        size_t end = i;
        while (end < text.size() && std::isdigit(static_cast<unsigned char>(text[end]))) ++end;
        numbers.push_back(std::stoi(text.substr(i, end - i)));
        i = end;
    }
    return numbers.size() >= 2 ? std::pair{numbers[0], numbers[1]} : std::pair{-1, -1};
}

TEST(ProfilePopup, InEveryLanguageTheHintStatesTheLengthsThatSaveAndTheFieldAllow) {
    for (const char* locale : {"en", "es", "de", "ru", "ar", "he", "ja"}) {
        SCOPED_TRACE(locale);
        Player player{{.locale = locale}};
        player.LeaveTheTutorial();
        player.Tap("Profile");
        player.Wait(1s);
        const auto [shortest, longest] = TwoNumbers(player.Reads("Name hint"));
        ASSERT_GT(shortest, 0) << player.Reads("Name hint");
        // The field also keeps room for the name that it opened with, a generated one included.
        const size_t limit = std::max(static_cast<size_t>(longest), player.Reads("Name field").size());

        player.Tap("Name field");
        Press(player, EditKey::End);
        Press(player, EditKey::Backspace, 20);
        Type(player, std::string(static_cast<size_t>(shortest - 1), 'a'));
        EXPECT_FALSE(SaveButton(player).interactable) << "a name shorter than the hint says";
        Type(player, "a");
        EXPECT_TRUE(SaveButton(player).interactable) << "the shortest name that the hint allows";
        Type(player, std::string(static_cast<size_t>(longest), 'b'));
        EXPECT_EQ(player.Reads("Name field").size(), limit);
    }
}

TEST(ProfilePopup, ClosingWithoutSavingChangesNothing) {
    Player player;
    player.LeaveTheTutorial();
    const UserData before = GameController::UserProfileData();
    player.Tap("Profile");
    player.Wait(1s);
    player.Tap("Name field");
    Type(player, "Extra");
    player.Tap(fmt::format("Avatar {}", Grid(player).AvatarDataList().at(1).profileId));
    player.Tap("Close");
    player.Wait(1s);
    EXPECT_FALSE(player.Sees("Profile popup"));
    EXPECT_EQ(GameController::UserProfileData().UserName, before.UserName);
    EXPECT_EQ(GameController::UserProfileData().ProfileId, before.ProfileId);
    EXPECT_EQ(UserDataPrefs::LoadUserData()->ProfileId, before.ProfileId);

    // Opened again, the field shows the stored name once more.
    player.Tap("Profile");
    player.Wait(1s);
    EXPECT_EQ(player.Reads("Name field"), before.UserName);
}

} // namespace
} // namespace Testing
