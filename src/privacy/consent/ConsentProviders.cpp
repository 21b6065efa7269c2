/*
 * Keeps the answers in the preferences and brings the providers up at launch. Each Initialize
 * looks for a stored answer, then for one under the older keys, and otherwise loads what there is.
 * Its result says whether the launch counts as the first for that consent. The ads providers then
 * run a step of their own, which asks the UMP side for a form.
 */
#include "privacy/consent/ConsentProviders.h"

#include "core/storage/DataCache.h"
#include "core/util/HandledException.h"
#include "core/util/text/Numbers.h"
#include "engine/base/Log.h"
#include "privacy/consent/Migrators.h"
#include "privacy/ump/ConsentBridge.h"

namespace zezavedi::privacy {
namespace {

/// False if there is no older answer.
bool TakeOver(std::optional<bool> olderAnswer, StoredConsent& consent, const IConsentProvider& provider) {
    if (olderAnswer.has_value()) {
        consent.Answer(*olderAnswer);
        Log::Info("{} data migrated. Old value: {}", provider.ClassName(), BoolText(*olderAnswer));
    }
    return olderAnswer.has_value();
}

}  // namespace

bool StoredConsent::Exists() const {
    return DataCache::HasData(_key);
}

void StoredConsent::Load(bool isTermsFirstLaunch) {
    // Only a stored 1 is a yes.
    _given = DataCache::GetInt(_key) == 1;
    // With nothing stored, a player whose terms are older than this launch counts as answered,
    // while a new player does not. A stored 0 counts as answered for both.
    _answered = !isTermsFirstLaunch || Exists();
}

void StoredConsent::Answer(bool given) {
    _given = given;
    _answered = true;
    Save();
}

void StoredConsent::Save() const {
    DataCache::SaveInt(_key, _given ? 1 : 0);
}

bool TermsConsentProvider::Initialize(bool /*isTermsFirstLaunch*/) {
    const bool isFirstLaunch = !Consent.Exists();
    if (isFirstLaunch && TakeOver(V2TermsMigrator::MigrateData(), Consent, *this)) {
        // The older answer is already stored and in memory, so Load is not needed, and the launch
        // does not count as the first.
        return false;
    }
    Consent.Load(isFirstLaunch);
    return isFirstLaunch;
}

bool ATargetedAdsConsentProvider::Initialize(bool isTermsFirstLaunch) {
    const bool isFirstLaunch = !Consent.Exists();
    if (isFirstLaunch && TakeOver(V2TargetedAdsMigrator::MigrateData(), Consent, *this)) {
        return true;
    }
    Consent.Load(isTermsFirstLaunch);
    // Runs after Load, because GiveConsent acts on the loaded value and does nothing if it is
    // already yes.
    OnAfterInitialization(isFirstLaunch);
    return isFirstLaunch;
}

void ATargetedAdsConsentProvider::WithdrawConsent() {
    // Stored before the event, so that listeners already read the new value.
    Consent.Answer(false);
    _onConsentWithdrawn.Raise();
}

// The answer is not waited for, and a call that throws must not keep the consent module from starting.
void ATargetedAdsWithRequestConsentProvider::OnAfterInitialization(bool /*isFirstLaunch*/) {
    try {
        ConsentBridge::Instance().LoadAndShowConsentFormIfRequired({}, {});
    } catch (const std::exception&) {
        const HandledException report(std::current_exception(),
                                      "Load and Show consent form native call failed.");
    }
}

void OptOutWithRequestConsentProvider::OnAfterInitialization(bool isFirstLaunch) {
    ATargetedAdsWithRequestConsentProvider::OnAfterInitialization(isFirstLaunch);
    // Stores a yes without asking, which also settles the answer, so ads do not hold up gameplay
    // here. In later launches a stored refusal stays as it is.
    if (isFirstLaunch) {
        GiveConsent();
    }
}

}  // namespace zezavedi::privacy
