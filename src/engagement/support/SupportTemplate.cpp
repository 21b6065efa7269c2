/*
 * Builds the support UI in code: a canvas with a view, a card in it, and four pages on the card
 * for the help centre, an article, the contact form and errors. BuildSupportUi creates the two
 * main components first, because the page builders store references to them and bind buttons to
 * them. Each page builder fills in the references that its component works with later. The entries
 * for sections, articles and paragraphs are not placed here, but handed over as template functions
 * that are instantiated when content arrives.
 */
#include "engagement/support/SupportTemplate.h"

#include "engagement/support/ZendeskHelpCenterUIVariant.h"
#include "engagement/support/ZendeskMainVariant.h"
#include "engagement/support/ZendeskSupportUIVariant.h"
#include "engagement/support/ZendeskUIVariant.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/LayoutGroups.h"
#include "style/Controls.h"

namespace zezavedi::engagement {

using namespace style;

namespace {

constexpr Vec2 CardSize{592, 960};
constexpr float InputHeight = 68;
constexpr float CaptionHeight = 36;
/// From the top of one single-line field to the top of the next.
constexpr float FieldPitch = CaptionHeight + InputHeight + Sizes::Gap;
// AddField applies this limit to single-line inputs, and the next one to the message.
constexpr std::size_t LineLimit = 254;
constexpr std::size_t MessageLimit = 4000;

/// What comes from the help centre is never markup.
constexpr Font ArticleFont{{.FontSize = 27, .Alignment = Anchor::TopLeft, .LineSpacing = 1.08F}};
constexpr Font ArticleTitleFont{{.FontSize = 32, .Bold = true, .Alignment = Anchor::TopLeft}, Colors::Gold};
constexpr Font CaptionFont = Fonts::Small.Aligned(Anchor::Left);

Placement BottomButton() {
    return FromBottom(0, Sizes::ButtonHeight);
}

// Makes a page and files it in ui.pages under the number of its enumerator. The top margin keeps
// the page clear of the card's header, where the title and the back and close buttons are.
SceneObject& AddPage(ZendeskUIVariant& ui, SceneObject& card, SupportPage page, std::string name) {
    const Insets margins{Sizes::Padding, Sizes::Padding, Sizes::HeaderHeight + Sizes::Gap, Sizes::Padding};
    SceneObject& object = AddBox(card, std::move(name), Fill(margins));
    ui.pages[static_cast<std::size_t>(page)] = object;
    return object;
}

/// A page's list, over the button that leads to the form.
ScrollView& AddListOverContactButton(ZendeskUIVariant& ui, SceneObject& page) {
    // supportForm is read at the press, not now: the help centre and article pages are built
    // before AddForm has made the form.
    AddButton(page, "Write", StringIds::ContactUs, Buttons::Primary, BottomButton()).Clicked.Add(ui, [&ui] {
        ui.ShowPage(SupportPage::Form);
        ui.supportForm->InitCreateRequestPanel();
    });
    // The bar goes in the card's margin, so that the entries are as wide as the button.
    constexpr float BarRoom = 18;
    // The negative inset lets the list reach 18 units past the page's right edge. At the bottom it
    // stops two gaps above the button.
    return AddScrollView(page, "List", Fill({0, -BarRoom, Sizes::Gap, Sizes::ButtonHeight + 2 * Sizes::Gap}));
}

/// An icon over a sentence, and the button that goes on from there.
Button& AddNotice(SceneObject& page, std::string_view icon, std::string textKey, std::string buttonName,
                  const Caption& buttonCaption) {
    AddPicture(page, "Icon", icon, Centered({120, 120}, {0, 190}), Colors::Gold);
    AddLabel(page, "Text", Caption::Key(std::move(textKey)), Fonts::Body.Aligned(Anchor::Top),
             Centered({480, 240}, {0, -24}));
    return AddButton(page, std::move(buttonName), buttonCaption, Buttons::Primary, BottomButton());
}

// Fixes the height that a layout group gives the widget, and returns the same widget, so that the
// call can wrap the one that creates it.
template <class Widget>
Widget& WithHeight(Widget& widget, float height) {
    widget.Object().template Add<LayoutElement>().SetFixed(AxisY, height);
    return widget;
}

// Template for one article in a section. ZendeskArticleUIContainerVariant::Init later fills in the
// title and votes through the references set here, and binds the button.
SceneObject& BuildArticleEntry(SceneObject* parent) {
    Button& row = WithHeight(AddRowButton(*parent, "Article", {}, {}), Sizes::RowHeight);
    auto& entry = row.Object().Add<ZendeskArticleUIContainerVariant>();
    entry.button = row;
    // Looked up before the votes label is added further down, so that the label found is the row's
    // own caption.
    entry.titleText = row.Object().GetInChildren<Label>();
    // The title comes from the help centre, so it is shown literally, as the article's text is.
    entry.titleText->SetRich(false);
    entry.titleText->SetFontSize(Fonts::Paragraph.Style.FontSize);
    SceneObject& details = AddBox(row.Object(), "Details", At(Anchor::TopRight, {-Sizes::Gap, -4}, {56, 22}));
    AddPicture(details, "Star", Icons::Star, At(Anchor::Right, {}, {18, 18}), Colors::Gold);
    entry.votingText =
        AddLabel(details, "Votes", {}, Fonts::Small.Sized(16).Aligned(Anchor::Right), Fill({.Right = 22}));
    // Holds both the star and the number, so that an article without votes to show can hide them
    // together.
    entry.detailsPanel = details;
    return row.Object();
}

SceneObject& BuildSectionEntry(SceneObject* parent) {
    SceneObject& object = AddBox(*parent, "Section");
    // HelpSectionEntry::Init adds the articles as further children of this object, and the column
    // stacks them beneath the two labels.
    object.Add<ColumnLayout>(
        LineSettings{.Spacing = 8, .ControlWidth = true, .ControlHeight = true, .ForceExpandWidth = true});
    auto& entry = object.Add<HelpSectionEntry>();
    const Font categoryFont = Fonts::Heading.Colored(Colors::Gold).Aligned(Anchor::Left);
    const Font sectionFont = Fonts::Line.Sized(22).Colored(Colors::Muted).Aligned(Anchor::Left);
    entry.categoryText = WithHeight(AddLabel(object, "Category", {}, categoryFont), 40);
    entry.sectionText = WithHeight(AddLabel(object, "Name", {}, sectionFont), 28);
    entry.articleTemplate = BuildArticleEntry;
    return object;
}

ZendeskArticleRenderVariant& AddArticlePage(ZendeskUIVariant& ui, SceneObject& card) {
    SceneObject& page = AddPage(ui, card, SupportPage::Article, "ArticlePage");
    auto& article = page.Add<ZendeskArticleRenderVariant>();
    article.renderTarget = AddListOverContactButton(ui, page);
    // The heading has to be the first child of the content: ClearArticleView keeps the child at
    // index 0 and destroys those after it. Anything inserted before it would survive in its place.
    article.title = AddLabel(article.renderTarget->Content(), "Heading", {}, ArticleTitleFont);
    // Returns the label's own object, because Render looks for the Label directly on what it
    // instantiates.
    article.paragraphTemplate = [](SceneObject* parent) -> SceneObject& {
        return AddLabel(*parent, "Paragraph", {}, ArticleFont).Object();
    };
    return article;
}

ZendeskHelpCenterUIVariant& AddHelpCenter(ZendeskUIVariant& ui, SceneObject& card, ZendeskMainVariant& main) {
    SceneObject& page = AddPage(ui, card, SupportPage::HelpCenter, "HelpCenter");
    auto& center = page.Add<ZendeskHelpCenterUIVariant>();
    center.ui = ui;
    center.main = main;
    center.listView = AddListOverContactButton(ui, page);
    // The article page hangs from the card beside the help centre, not inside it, so that one can
    // be hidden while the other is shown.
    center.articleView = AddArticlePage(ui, card);
    center.sectionTemplate = BuildSectionEntry;
    ui.loadingIndicator = AddSpinner(page, Centered({80, 80})).Object().Parent();
    return center;
}

/// A caption, with room beneath it for an input of that height.
SceneObject& AddCaptioned(SceneObject& form, std::string name, const std::string& key, int row,
                          float height) {
    // Rows are placed by arithmetic, not by a layout group. Each starts one FieldPitch, which is
    // 36 + 68 plus the gap, below the one before, so a field taller than a single line has to be
    // in the last row.
    SceneObject& box =
        AddBox(form, std::move(name), FromTop(FieldPitch * static_cast<float>(row), CaptionHeight + height));
    AddLabel(box, "Caption", Caption::Key(key), CaptionFont, FromTop(0, CaptionHeight, 4));
    return box;
}

// The fill is clear, so the frame can lie over an input and leave its contents visible.
Image& AddFrame(SceneObject& input) {
    return AddShape(input, "Frame",
                    {.Radius = Shapes::Well.Radius,
                     .Fill = Color::Clear(),
                     .OutlineWidth = 2,
                     .Outline = Color::White().WithAlpha(0.7F)});
}

// Builds a captioned input with its frame and its complaint, which shares the caption's line at
// the right. The complaint's text key is derived from the caption's: "support_name" gives
// "support_name_missing".
FormField AddField(SceneObject& form, std::string name, const std::string& key, int row, LineMode mode) {
    constexpr float MessageHeight = 252;
    const bool isLine = mode == LineMode::Single;
    SceneObject& box = AddCaptioned(form, std::move(name), key, row, isLine ? InputHeight : MessageHeight);
    TextField& input = AddTextField(box, "Input", {}, Fill({.Top = CaptionHeight}), mode);
    input.SetCharacterLimit(isLine ? LineLimit : MessageLimit);
    Label& complaint = AddLabel(box, "Validation", Caption::Key(key + "_missing"),
                                CaptionFont.Colored(Colors::Negative).Aligned(Anchor::Right),
                                At(Anchor::TopRight, {-4, 0}, {380, CaptionHeight}));
    const FormField field{input, AddFrame(input.Object()), complaint.Object()};
    // The handler keeps its own copy of field, since the local one is gone when this function
    // returns. With every change to the text, the field is marked valid again, so a complaint does
    // not outlast the player's correction.
    input.ValueChanged.Add(input, [field](const std::string& /*text*/) { field.ShowValidity(true); });
    return field;
}

Dropdown& AddCategoryDropdown(SceneObject& form, int row) {
    constexpr float Margin = 22;
    SceneObject& box = AddCaptioned(form, "Category", "support_category", row, InputHeight);
    Image& well = AddShape(box, "Input", Shapes::Well, Fill({.Top = CaptionHeight}));
    // The well is a mere shape, and has to take touches for the dropdown on it to be opened.
    well.SetTouchable(true);
    SceneObject& input = well.Object();
    AddFrame(input);
    AddPicture(input, "Arrow", Icons::Expand, At(Anchor::Right, {-Margin, 0}, {28, 28}), Colors::Gold);
    // The arrow takes up 22 + 28 = 50 units from the right edge. The caption stops at 3 * 22 = 66,
    // which leaves 16 between them.
    Label& caption =
        AddLabel(input, "Label", {}, Fonts::Line.Sized(Fonts::Paragraph.Style.FontSize).Aligned(Anchor::Left),
                 Fill({.Left = Margin, .Right = 3 * Margin}));
    return input.Add<Dropdown>(caption, DropdownStyle{.Background = Buttons::Secondary.Edge,
                                                      .Chosen = Buttons::Secondary.Top,
                                                      .Text = Colors::Ivory});
}

ZendeskSupportUIVariant& AddForm(ZendeskUIVariant& ui, SceneObject& card, ZendeskMainVariant& main) {
    SceneObject& page = AddPage(ui, card, SupportPage::Form, "ContactForm");
    auto& form = page.Add<ZendeskSupportUIVariant>();
    form.ui = ui;
    form.main = main;
    form.categories = {"support_category_problem", "support_category_question", "support_category_idea",
                       "support_category_privacy"};

    // The fields and the "Filed" notice below are two panels in the same place on one page, so
    // just one of them should be visible at a time.
    SceneObject& fields = AddBox(page, "Fields");
    form.createRequestPanel = fields;
    form.nameField = AddField(fields, "Name", "support_name", 0, LineMode::Single);
    form.emailField = AddField(fields, "Email", "support_email", 1, LineMode::Single);
    form.categoryDropdown = AddCategoryDropdown(fields, 2);
    form.messageField = AddField(fields, "Message", "support_message", 3, LineMode::Multiple);
    // Stands 20 units above the send button, which occupies the bottom of the same panel, and is
    // 68 + 4 = 72 high.
    form.attachmentButton = AddRowButton(fields, "Attach", Icons::Document, {},
                                         FromBottom(Sizes::ButtonHeight + 20, InputHeight + 4));
    form.attachmentText = form.attachmentButton->Object().GetInChildren<Label>();
    form.attachmentText->SetRich(false);
    form.attachmentText->SetFontSize(Fonts::Paragraph.Style.FontSize);
    form.attachmentButton->Clicked.Add(form, [&form] { form.ToggleAttachment(); });
    form.sendButton =
        AddButton(fields, "Send", Caption::Key("support_send"), Buttons::Primary, BottomButton());
    form.sendButton->Clicked.Add(form, [&form] { form.Send(); });

    form.feedbackPanel = AddBox(page, "Filed");
    AddNotice(*form.feedbackPanel, Icons::Check, "support_filed", "Done", Caption::Key("misc_ok"))
        .Clicked.Add(ui, [&ui] { ui.CloseButton(); });
    return form;
}

}  // namespace

// Builds the whole tree and returns its root, on which CreateSupportUi then finds both main
// components. They must stay on the root itself, as they are looked up there and not among its
// children.
SceneObject& BuildSupportUi(SceneObject* parent) {
    SceneObject& root =
        AddCanvas(std::string(SupportTemplatePath), Layers::Services, CanvasFit::Whole, parent).Object();
    root.Add<ZenDeskDontDestroy>();
    auto& main = root.Add<ZendeskMainVariant>();
    auto& ui = root.Add<ZendeskUIVariant>();
    ui.view = AddBox(root, "View");
    AddBackdrop(*ui.view);
    SceneObject& card = AddPanel(*ui.view, "Card", Centered(CardSize));

    // Half of what the header's height leaves over, so that the back button is centred vertically
    // in the header and equally far from the card's left edge.
    constexpr float Margin = (Sizes::HeaderHeight - Sizes::CloseButton) / 2;
    Button& back = AddIconButton(card, "Back", Icons::Back,
                                 At(Anchor::TopLeft, {Margin, -Margin}, Vec2(Sizes::CloseButton)));
    back.Clicked.Add(ui, [&ui] { ui.GoBack(); });
    ui.backButton = back.Object();
    ui.title = AddTitle(card, {});
    AddCloseButton(card).Clicked.Add(ui, [&ui] { ui.CloseButton(); });

    ui.helpCenter = AddHelpCenter(ui, card, main);
    ui.supportForm = AddForm(ui, card, main);
    AddNotice(AddPage(ui, card, SupportPage::Error, "ErrorView"), Icons::Info, "support_error", "Retry",
              Caption::Key("support_retry"))
        .Clicked.Add(ui, [&ui] { ui.Retry(); });
    // Comes last, and hides just the view. The root stays active with the components on it, so
    // they can be initialised while nothing is on screen.
    ui.view->SetActive(false);
    return root;
}

}  // namespace zezavedi::engagement
