// All that the source file of a debug page needs. The class stays in the file's anonymous namespace:
//
//     class AdsDebugPage final : public DebugMenuPage {
//     public:
//         AdsDebugPage(DebugMenuSystem& debugSystem, DebugPageRefs& refs, IAds& ads)
//             : DebugMenuPage(debugSystem, refs), _ads(ads) {}
//
//     private:
//         void BuildPage() override {
//             AddButton("Show Footer", [this] { _ads.ShowFooter(); });
//             DebugMenuPage::BuildPage();
//         }
//
//         IAds& _ads;
//     };
//     ZZ_NAMED(AdsDebugPage);
//
//     DebugPageRegistration DeclareAdsDebugPage() {
//         return DebugPage<AdsDebugPage, IAds>({.TabColor = LilacTab, .RcViews = {"AdsConfig"}})
//             .ModuleDependency<Ads>();
//     }
#pragma once

#include <type_traits>
#include <utility>

#include "core/description/Description.h"
#include "debug/menu/DebugMenuPage.h"
#include "debug/menu/DebugMenuSystem.h"
#include "debug/menu/DebugPageRegistration.h"

namespace zezavedi {

/// The constructor of `T` takes the menu, the page's chrome and a reference to each of `Needed`, which are
/// keys of the module map.
template <class T, class... Needed>
class DebugPage {
    static_assert(
        std::is_constructible_v<T, DebugMenuSystem&, DebugPageRefs&, Needed&...>,
        "A page's constructor takes the menu, the chrome and then each need, in the order declared.");

public:
    explicit DebugPage(DebugPageAttribute attribute = {})
        : _registration{.ClassName = NameOf<T>(), .Attribute = std::move(attribute), .Create = &Create} {
        _registration.Needs = {&TypeOf<Needed>()...};
    }

    /// The page exists only where this module does.
    template <class ModuleClass>
    DebugPage& ModuleDependency() {
        static_assert(MarkedAsModule<ModuleClass>,
                      "The type ModuleClass must be marked with the Module attribute.");
        _registration.ModuleDependency = &TypeOf<ModuleClass>();
        return *this;
    }

    operator DebugPageRegistration() const { return _registration; }

private:
    static std::unique_ptr<DebugMenuPage> Create(DebugMenuSystem& debugSystem, DebugPageRefs& refs,
                                                 [[maybe_unused]] std::span<void* const> needs) {
        return [&]<std::size_t... Index>(std::index_sequence<Index...>) {
            return std::make_unique<T>(debugSystem, refs, *static_cast<Needed*>(needs[Index])...);
        }
        (std::index_sequence_for<Needed...>());
    }

    DebugPageRegistration _registration;
};

}  // namespace zezavedi
