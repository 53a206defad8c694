/*
 * Ties a profile's fields to the declarations of their models, so that defaults, walks and
 * assignment go through `ModelDeclarationBase::All()` and name no field. The constructor fills the
 * fields, and `AssignModels` then replaces their models by identifier, through a lookup built at
 * its first call. The remaining methods work on particular models directly.
 */
#include "profile/profile_model.h"

#include <algorithm>
#include "privacy/dataprotection/data_consent_model.h"

#include "meta/inventory/upgrades/upgrades_model.h"
#include "meta/shop/wallet/wallet_on_run_model.h"
#include "platform/base/diagnostics.h"
#include "profile/models/model_declaration.h"
#include "profile/stats/user_stats_model.h"

namespace Brantel::Vovezur {

ProfileModel::ProfileModel() {
    for (const ModelDeclarationBase* declaration : ModelDeclarationBase::All()) {
        declaration->SetDefault(*this);
    }
}

std::vector<Shared<ModelBase>> ProfileModel::Models() const {
    std::vector<const ModelDeclarationBase*> declarations = ModelDeclarationBase::All();
    // Fields of one access level lie at rising addresses in their order of declaration, so sorting
    // by address gives the header's order whatever order `All()` has.
    std::ranges::sort(declarations, {}, [this](const auto* declaration) { return declaration->FieldAddress(*this); });

    std::vector<Shared<ModelBase>> models;
    for (const ModelDeclarationBase* declaration : declarations) {
        models.push_back(declaration->Get(*this));
    }
    return models;
}

void ProfileModel::GenerateSetters() {
    // The identifiers come from the models in the fields, so this runs before the first assignment
    // replaces any. A null field gets no entry.
    if (!_assigners.empty()) return;
    for (const ModelDeclarationBase* declaration : ModelDeclarationBase::All()) {
        if (const Shared<ModelBase> model = declaration->Get(*this)) {
            _assigners.emplace(std::string(model->Identifier()), declaration);
        }
    }
}

void ProfileModel::AssignModels(const std::vector<Shared<ModelBase>>& models) {
    GenerateSetters();
    for (const Shared<ModelBase>& model : models) {
        const auto assigner = _assigners.find(std::string(model->Identifier()));
        if (assigner == _assigners.end()) {
            Diagnostics::Error("Missing Assigner for " + std::string(model->Identifier()));
            continue;
        }
        assigner->second->Set(*this, model);
    }
}

void ProfileModel::AssignModels(const std::vector<Task<Shared<ModelBase>>>& models) {
    std::vector<Shared<ModelBase>> results;
    results.reserve(models.size());
    for (const Task<Shared<ModelBase>>& model : models) {
        results.push_back(model.Result());
    }
    AssignModels(results);
}

void ProfileModel::ClearRunWallet() {
    WalletOnRun->Clear();
}

bool ProfileModel::IsPayee() const {
    return Stats->GetUserStat(UserStatKind::TotalIAPs) > 0 ||
           Upgrades->HasModifierFor(ModifierSubType::Coin, UpgradesModel::kDoubleCoins);
}

bool ProfileModel::AllowsSocialRewards() const {
    // Without a consent model the answer is yes; otherwise only a region of exactly "de" is
    // refused.
    return !DataConsent || DataConsent->Region != "de";
}

}  // namespace Brantel::Vovezur
