#include "platform/base/clock.h"
#include "platform/base/describe.h"
#include "profile/models/model_declaration.h"
#include "runner/session/tutorial/tutorial_model.h"

namespace Brantel::Vovezur {

/// What version 1 files hold, as far as it is still of use.
class TutorialModelV1 final : public ModelBase {
public:
    std::string_view Identifier() const override { return TutorialModel::StaticIdentifier; }
    std::string_view FileName() const override { return TutorialModel::FilePath; }

    bool RunTutorialCompleted = false;
    DateTime TutorialCompletionTime;
    /// Read, but not used: the nudge's flag says whether a board was used.
    bool HoverboardAllowed = false;
    bool FinalHoverboardNudgeShown = false;
};

DESCRIBE(TutorialModelV1) {
    FIELD(RunTutorialCompleted);
    FIELD(TutorialCompletionTime);
    FIELD(HoverboardAllowed);
    FIELD(FinalHoverboardNudgeShown);
}

namespace {

class TutorialModelMigratorV1 final : public ModelMigrator<TutorialModelV1, TutorialModel> {
    Shared<TutorialModel> MigrateInner(const TutorialModelV1& other) override {
        auto model = MakeShared<TutorialModel>();
        if (other.RunTutorialCompleted) {
            model->SkipTutorialOverride(TutorialID::FTUERun, other.TutorialCompletionTime);
            model->IsHoverboardUsed = other.FinalHoverboardNudgeShown;
        }
        return model;
    }
};

/// A player who has a cloud copy is past the first run, whatever either side says.
class TutorialModelMerger final : public ModelMerger<TutorialModel> {
    /// The cloud's copy is only read, so a tutorial that it never started reads as an empty record.
    static TutorialCompleteData RecordOf(const TutorialModel& model, TutorialID id) {
        const TutorialCompleteData* record = model.TutorialCompleted.Find(id);
        return record != nullptr ? *record : TutorialCompleteData{};
    }

    void MergeInner(TutorialModel& source, const TutorialModel& other, const MergeGameSnapshot& snapshot) override {
        if (source.IsTutorialSetCompleted(TutorialID::FTUERun)) {
            TutorialCompleteData& firstRun = source.GetTutorialCompleteData(TutorialID::FTUERun);
            firstRun.CompletedTime =
                GetOldest(firstRun.GetCompletedTime(), RecordOf(other, TutorialID::FTUERun).GetCompletedTime());
        } else {
            source.SkipTutorialOverride(TutorialID::FTUERun, snapshot.DateTime);
        }
        for (const TutorialID id : {TutorialID::MysteryHurdle, TutorialID::PlantInvasionIntro}) {
            if (RecordOf(other, id).IsCompleted()) source.MarkCompletedTutorial(id, snapshot.DateTime);
        }
    }
};

using TutorialV1MigrationPatcher = DummyModelPatcher<TutorialModel>;

/// Replaces a partial record of the first run by a whole one, dated back.
class TutorialV2MigrationPatcher final : public ModelPatcher<TutorialModel> {
    static constexpr int kDaysBack = 7;

    void ApplyPatchesInner(TutorialModel& model) override {
        TutorialCompleteData* firstRun = model.TutorialCompleted.Find(TutorialID::FTUERun);
        if (firstRun == nullptr || (firstRun->IsCompleted() && !firstRun->CompletedSteps.empty())) return;

        const DateTime time = Clock::UtcNow().AddDays(-kDaysBack);
        *firstRun = {time, {}};
        for (const TutorialSteps step : EnumValues<TutorialSteps>()) {
            if (step >= TutorialSteps::RunTutorialStart && step <= TutorialSteps::RunTutorialDodged) {
                firstRun->TryAddCompletedStep(step, time);
            }
        }
    }
};

const ModelDeclaration kTutorial(&ProfileModel::Tutorial, 2, [](ModelRules& rules) {
    rules.Migrator<TutorialModelMigratorV1>(1);
    rules.Merger<TutorialModelMerger>();
    rules.Patch<TutorialV1MigrationPatcher>();
    rules.Patch<TutorialV2MigrationPatcher>();
});

}  // namespace
}  // namespace Brantel::Vovezur
