/*
 * Builds the fixed frame of the debug menu: a header with two buttons and the title, an area for
 * the pages, and a hidden, scrolling list of tabs. AddTab later fills that list with one toggle
 * for each call. The view only creates objects; what the buttons and tabs do is hooked up by its
 * user.
 */
#include "debug/menu/DebugMenuView.h"

#include "debug/look/DebugLook.h"
#include "engine/graphics/Canvas.h"
#include "engine/graphics/Image.h"
#include "engine/graphics/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Toggle.h"
#include "style/Style.h"

namespace zezavedi {
namespace {

constexpr std::string_view TabsIcon = "icons/menu";

// Two columns fill a canvas 1080 units wide: 28 + 504 + 16 + 504 + 28 = 1080.
constexpr GridSettings TabGrid{.Padding = Insets::All(DebugLook::Margin),
                               .CellSize = {504, DebugLook::RowHeight},
                               .Spacing = Vec2(DebugLook::Gap),
                               .Alignment = Anchor::Top};
constexpr TextStyle TabFont{.FontSize = 32, .Alignment = Anchor::Left, .Wrap = false, .MinFontSize = 20};
constexpr Shape SelectedTab{.Radius = DebugLook::Rounded.Radius,
                            .Fill = DebugLook::Accent.WithAlpha(0.16F),
                            .OutlineWidth = 3,
                            .Outline = DebugLook::Accent};

}  // namespace

// Content is made inside ParentCanvas, so ParentCanvas must be the earlier member.
DebugMenuView::DebugMenuView()
    : ParentCanvas(DebugLook::CreateCanvas("DebugMenuSystem", DebugLook::Layer::Menu)),
      Content(DebugLook::AddFullScreenPanel(ParentCanvas->Object(), "Content")) {
    SceneObject& header = DebugLook::AddHeader(*Content);
    TabsButton = DebugLook::AddIconButton(header, "TabsButton", TabsIcon);
    Title = DebugLook::AddLabel(header, "Title", {}, DebugLook::TitleFont);
    // The title takes the width the two buttons leave, which puts the close button at the far end.
    DebugLook::TakeSpareWidth(Title->Object());
    CloseButton = DebugLook::AddIconButton(header, "CloseButton", style::Icons::Close);

    Pages = Content->AddChild("Pages");
    Pages->Stretch();

    const ScrollView& tabs = DebugLook::AddScrollView(*Content, "TabList");
    TabList = tabs.Object();
    TabList->SetActive(false);
    TabsContent = tabs.Content();
    TabsContent->Add<GridLayout>(TabGrid);
    TabsContent->Add<ContentFitter>();
}

Toggle& DebugMenuView::AddTab(const std::string& title, std::optional<Color> color) const {
    SceneObject& tab = TabsContent->AddChild(title + " tab");
    tab.Add<Image>(DebugLook::Rounded, DebugLook::Header);
    SceneObject& mark = tab.AddChild("Selected");
    mark.Stretch();
    mark.Add<Image>(SelectedTab);
    Label& text = DebugLook::AddLabel(tab, "Text", title, TabFont, Color::White());
    text.Object().Stretch({.Left = DebugLook::CardPadding.Left, .Right = DebugLook::CardPadding.Right});

    auto& toggle = tab.Add<Toggle>();
    toggle.SetMark(&mark);
    toggle.SetTargetGraphic(&text);
    // The tints go to the text, which is white itself. A page's own colour replaces only the
    // normal tint.
    toggle.SetTints({.Normal = color.value_or(DebugLook::Text),
                     .Hovered = DebugLook::Accent,
                     .Pressed = DebugLook::Muted});
    return toggle;
}

}  // namespace zezavedi
