// The files of a played profile damaged one at a time, as a failing disk or a careless hand would: a flipped bit, a
// cut, an empty file, a folder or another model's file in its place. Every start keeps every value that was completely
// saved, or says which model it restored from where.

#include <filesystem>
#include <random>

#include <fmt/core.h>

#include "core/gamedata/game_data_manager.h"
#include "json/json_api.h"
#include "meta/shop/wallet/wallet_model.h"
#include "platform/assets/files.h"
#include "privacy/settings/settings_model.h"
#include "profile/stats/user_stats_model.h"
#include "profile/storage/model_local_streamer.h"
#include "profile/storage/profile_folder.h"
#include "runner/session/tutorial/tutorial_model.h"
#include "tests/support/game/profile_fixture.h"
#include "tests/support/pump.h"
#include "tests/support/unreadable_files.h"

namespace Brantel::Vovezur {
namespace {

using namespace Testing;
namespace fs = std::filesystem;

constexpr const char* kPlayed = "played";
constexpr const char* kDamaged = "damaged";

/// Each model's saved fields, by identifier.
using Values = std::map<std::string, std::string>;

Values ValuesOf(const ProfileModel& profile) {
    Values values;
    for (const Shared<ModelBase>& model : profile.Models()) {
        values[std::string(model->Identifier())] = JsonApi::Serialize(*model);
    }
    return values;
}

/// One way to damage a file.
struct Damage {
    std::string what;
    std::function<void(const fs::path&)> apply;
};

Damage FlipBit(size_t bit) {
    return {fmt::format("bit {}", bit), [bit](const fs::path& file) {
                std::string bytes = Files::Read(file);
                if (bit / 8 >= bytes.size()) return;
                bytes[bit / 8] = static_cast<char>(bytes[bit / 8] ^ (1 << (bit % 8)));
                Files::WriteAtomically(file, bytes);
            }};
}

class ProfileFileDamage : public ProfileFixture {
protected:
    /// A profile with some history in several models, saved and started once more, so that each file has its
    /// previous copy.
    void SetUp() override {
        ProfileFixture::SetUp();
        {
            const Profiles first = Start(kPlayed);
            ProfileModel& profile = *first->Current();
            profile.Wallet->SetCurrency(CurrencyType::Coins, 1234);
            profile.Wallet->SetCurrency(CurrencyType::Keys, 7);
            profile.Stats->SetTotalRuns(12);
            profile.Stats->SetDefaultHighScore(45'678);
            profile.Settings->MusicVolume = 0.25f;
            profile.Settings->NotifyChanges();
            profile.Tutorial->TriggerHoverboardUsed();
            Drain(*first);
        }
        _expected = ValuesOf(*Start(kPlayed)->Current());
        for (const fs::directory_entry& entry : fs::directory_iterator(DataFolder() / kPlayed)) {
            const std::string name = entry.path().filename();
            if (name != "profile_flag.json") _files.push_back(name);
        }
        std::ranges::sort(_files);
        ASSERT_GT(_files.size(), 20u);
    }

    /// The damages that change a file as a whole. Another model's file comes from the file after it.
    std::vector<Damage> WholeFileDamages(size_t fileIndex) const {
        const std::string other = _files[(fileIndex + 2) % _files.size()];
        return {
            {"cut in half", [](const fs::path& file) { fs::resize_file(file, fs::file_size(file) / 2); }},
            {"cut by one byte", [](const fs::path& file) { fs::resize_file(file, fs::file_size(file) - 1); }},
            {"emptied", [](const fs::path& file) { fs::resize_file(file, 0); }},
            {"replaced by " + other,
             [this, other](const fs::path& file) {
                 fs::copy_file(DataFolder() / kPlayed / other, file, fs::copy_options::overwrite_existing);
             }},
        };
    }

    /// Whole file damages, and each thing that can stand in a file's place: a folder, a pipe, an 8 GB file...
    std::vector<Damage> AllDamages(size_t fileIndex) const {
        std::vector<Damage> damages = WholeFileDamages(fileIndex);
        for (const UnreadableFile& unreadable : UnreadableFiles()) {
            damages.push_back({std::string(unreadable.Name) + " in its place", unreadable.Lay});
        }
        return damages;
    }

    /// Starts on a copy of the played profile with the one file damaged, and checks what the start kept.
    void StartDamaged(const std::string& fileName, const Damage& damage) {
        SCOPED_TRACE(fileName + ", " + damage.what);
        fs::remove_all(DataFolder() / kDamaged);
        fs::copy(DataFolder() / kPlayed, DataFolder() / kDamaged);
        damage.apply(DataFolder() / kDamaged / fileName);

        // As far as the boot reads; what it writes afterwards is no different from any other start.
        const auto profiles = MakeShared<ProfileManager>(DataFolder() / kDamaged);
        Await(profiles->LoadProfile());
        Await(profiles->FinishProfile(GameDataManager::Instance().DataObject()));
        std::map<std::string, std::string> restoredFrom;
        for (const ModelRestoration& restoration : profiles->Restorations()) {
            restoredFrom[restoration.Identifier] = restoration.SourceName();
        }
        for (const auto& [identifier, values] : ValuesOf(*profiles->Current())) {
            if (values == _expected.at(identifier)) continue;
            const auto restored = restoredFrom.find(identifier);
            ASSERT_TRUE(restored != restoredFrom.end() && restored->second != "nothing")
                << identifier << " lost its values without a word";
        }
        ++_starts;
    }

    /// Flips `bitsOfTheHead` of the bits of each file's first 64 bytes, spread evenly, and `randomBits` others, then
    /// damages the file as a whole. The previous copies are damaged too, unless left out.
    void FlipBits(size_t bitsOfTheHead, size_t randomBits, bool withPreviousCopies) {
        std::mt19937 random(17);
        for (size_t index = 0; index < _files.size(); ++index) {
            const std::string& name = _files[index];
            if (!withPreviousCopies && name.ends_with(ProfileFolder::PreviousSuffix)) continue;
            const size_t bits = fs::file_size(DataFolder() / kPlayed / name) * 8;
            std::vector<size_t> chosen;
            const size_t headBits = std::min<size_t>(64 * 8, bits);
            const size_t step = std::max<size_t>(1, headBits / std::max<size_t>(1, bitsOfTheHead));
            for (size_t bit = 0; bit < headBits; bit += step) {
                chosen.push_back(bit);
            }
            for (size_t draw = 0; draw < randomBits; ++draw) {
                chosen.push_back(std::uniform_int_distribution<size_t>(0, bits - 1)(random));
            }
            for (const size_t bit : chosen) {
                StartDamaged(name, FlipBit(bit));
                if (HasFatalFailure()) return;
            }
            for (const Damage& damage : AllDamages(index)) {
                StartDamaged(name, damage);
                if (HasFatalFailure()) return;
            }
        }
    }

    std::vector<std::string> _files;
    Values _expected;
    int _starts = 0;
};

TEST_F(ProfileFileDamage, ASampleOfFlippedBitsCutsAndStrangersCostsNothing) {
    FlipBits(4, 2, true);
    EXPECT_GT(_starts, 300);
}

// Whatever stands in the place of the profile's flag, which has no copy, is set aside: the profile saves, and the next
// start finds what it saved. No write could replace a folder there, and every save failed.
TEST_F(ProfileFileDamage, AnythingInThePlaceOfTheFlagGivesWayToTheNextSave) {
    const fs::path flag = DataFolder() / kPlayed / "profile_flag.json";
    int coins = 100;
    for (const UnreadableFile& unreadable : UnreadableFiles()) {
        SCOPED_TRACE(unreadable.Name);
        unreadable.Lay(flag);
        {
            const Profiles profiles = Start(kPlayed);
            profiles->Current()->Wallet->SetCurrency(CurrencyType::Coins, ++coins);
            Drain(*profiles);
        }
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(flag)));
        EXPECT_EQ(Start(kPlayed)->Current()->Wallet->GetCurrency(CurrencyType::Coins), coins);
    }
}

/// The same, for every bit of each model file's first 64 bytes and 256 others.
using SlowProfileFileDamage = ProfileFileDamage;

TEST_F(SlowProfileFileDamage, EveryBitOfTheHeadAndManyMoreCostNothing) {
    FlipBits(64 * 8, 256, false);
    EXPECT_GT(_starts, 10'000);
}

}  // namespace
}  // namespace Brantel::Vovezur
