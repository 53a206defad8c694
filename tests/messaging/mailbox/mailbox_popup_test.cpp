// The mail popup in the booted game: which button a mail gets and where each one leads once the popup closes.

#include <gtest/gtest.h>

#include "app/app_managers.h"
#include "messaging/mailbox/mailbox_manager.h"
#include "messaging/mailbox/screens/mailbox_screens.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/world.h"
#include "privacy/localization/localization_manager.h"
#include "tests/support/game/game_fixture.h"
#include "ui/navigation/navigation_manager.h"
#include "ui/navigation/view_config_ids.h"
#include "ui/widgets/buttons/simple_button.h"

namespace Brantel::Vovezur {
namespace {

using Mailbox::BrantelMailAction;

class MailboxPopupTest : public Testing::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        Boot();
        // The boot's fetch first, so that no refresh closes the popup under the test.
        ASSERT_TRUE(RunUntil([] { return !AppManagers::MailBox().Mails.empty(); }));
        RunFrames(30);
    }

    /// Opens the popup on a mail of the list, made here.
    void OpenOn(const Shared<DefaultBrantelMail>& mail) {
        AppManagers::MailBox().Mails.push_back(mail);
        NavigationManager::Instance().QueueNavigation(ViewConfigIds::UiMailboxContentView,
                                                      MakeShared<MailboxNavigationStateInfo>(mail->Id));
        ASSERT_TRUE(RunUntil([] { return Current() == ViewConfigIds::UiMailboxContentView; }));
        RunFrames(30);
    }

    static std::string Current() { return NavigationManager::Instance().CurrentViewId(); }

    /// The popup's buttons, in their order.
    static std::vector<Ref<SimpleButton>> Buttons() {
        std::vector<Ref<SimpleButton>> buttons;
        for (const Ref<SimpleButton>& button : World::FindAll<SimpleButton>()) {
            if (button->GetObject().IsActiveInHierarchy() &&
                button->GetObject().GetComponentInParent<MailboxPopupSlice>() && !button->Label().empty()) {
                buttons.push_back(button);
            }
        }
        return buttons;
    }

    static std::vector<std::string> Labels() {
        std::vector<std::string> labels;
        for (const Ref<SimpleButton>& button : Buttons())
            labels.push_back(button->Label());
        return labels;
    }

    static BrantelMailAction Shortcut(std::string location, std::string label) {
        return {MailBoxManager::ActionTypeShortcut, std::move(location), {{{"label", std::move(label)}}}};
    }
};

// Each button's template tells its colour and whether it leaves the game; a parcel's claim comes before the actions.
TEST_F(MailboxPopupTest, AMailsButtonsFollowItsAttachmentsAndActions) {
    const std::string ok = AppManagers::Localization().GetString("ui.common.ok");
    const std::string claim = AppManagers::Localization().GetString("ui.common.claim");
    BrantelMailAction link{MailBoxManager::ActionTypeLink, "https://www.brantel.localhost/news", {{{"label", "Read"}}}};
    BrantelMailAction green = Shortcut("Shop", "Shop");
    green.MetaData->push_back({"color", "green"});
    BrantelMailAction greenLink = green;
    greenLink.MetaData->push_back({"force_link_view", "1"});
    const BrantelMailAction unlabelled{MailBoxManager::ActionTypeReadOnly, "", std::nullopt};
    struct Case {
        bool parcel;
        std::vector<BrantelMailAction> actions;
        std::vector<std::string> buttons;
    };
    const Case cases[] = {
        {false, {}, {"greenAction " + ok}},
        {true, {link}, {"greenAction " + claim, "blueLink Read"}},
        {false, {green, greenLink, unlabelled}, {"greenAction Shop", "greenLink Shop", "blueAction " + ok}},
    };
    int index = 0;
    for (const Case& test : cases) {
        auto mail = MakeShared<DefaultBrantelMail>();
        mail->Id = "case" + std::to_string(index++);
        mail->Header = "A letter";
        if (test.parcel) mail->Attachments = {{{"Coins", "Currency", 10}}};
        mail->MailActions = test.actions;
        OpenOn(mail);
        std::vector<std::string> buttons;
        for (const Ref<SimpleButton>& button : Buttons()) {
            // A copy carries its template's name with "(Clone)" after it.
            const std::string& name = button->GetObject().Name();
            buttons.push_back(name.substr(0, name.find('(')) + " " + button->Label());
        }
        EXPECT_EQ(buttons, test.buttons) << mail->Id;
        NavigationManager::QueueGoBack();
        ASSERT_TRUE(RunUntil([] { return Current() != ViewConfigIds::UiMailboxContentView; }));
        RunFrames(30);
    }
}

// A parcel claimed earlier says "got it"; accepting it leaves for the mail's shortcut, as its own button does.
TEST_F(MailboxPopupTest, GotItOnAClaimedParcelOpensTheMailsShortcut) {
    auto mail = MakeShared<DefaultBrantelMail>();
    mail->Id = "claimed_parcel";
    mail->Header = "A parcel";
    mail->ReadDateTime = DateTime::Utc(2025, 1, 1);
    mail->Attachments = {{{"Coins", "Currency", 10}}};
    mail->MailActions = {{Shortcut("Shop", "To the shop")}};
    OpenOn(mail);

    const std::string gotIt = AppManagers::Localization().GetString("ui.buttonTexts.got_it");
    ASSERT_EQ(Labels(), (std::vector<std::string>{gotIt, "To the shop"}));
    Buttons().front()->OnClick();
    ASSERT_TRUE(RunUntil([] { return Current() == ViewConfigIds::UiStoreView; }, 300));
}

}  // namespace
}  // namespace Brantel::Vovezur
