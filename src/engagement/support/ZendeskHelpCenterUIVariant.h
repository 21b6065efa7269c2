// The help centre: the sections of the configured categories, their articles, and the page that shows one.
#pragma once

#include <optional>
#include <vector>

#include "engine/scene/Template.h"
#include "sdk/support/SupportDesk.h"

namespace zezavedi {
class Button;
class Label;
class ScrollView;
}  // namespace zezavedi

namespace zezavedi::engagement {

class ZendeskMainVariant;
class ZendeskUIVariant;

class ZendeskArticleRenderVariant final : public Component {
public:
    /// The first child of its content is the title; the paragraphs follow.
    Ref<ScrollView> renderTarget;
    Ref<Label> title;
    Template paragraphTemplate;

    void Render(const sdk::HelpArticle& article);
    void ClearArticleView();
};

class ZendeskHelpCenterUIVariant final : public Component {
public:
    Ref<ZendeskUIVariant> ui;
    Ref<ZendeskMainVariant> main;
    Ref<ScrollView> listView;
    Ref<ZendeskArticleRenderVariant> articleView;
    Template sectionTemplate;
    bool showArticleVotes = true;

    /// Asks for the categories and sections, and lists them.
    void Load();
    /// Lists those last received.
    void RenderMyHelpCenter();
    void OpenArticle(const sdk::HelpArticle& article);
    void ShowFailure(const std::exception& error);

private:
    Task<> FetchAndRender();
    void AddSections();

    std::vector<sdk::HelpCategory> _categories;
    std::vector<sdk::HelpSection> _sections;
    Task<> _loading;
};

/// A section's titles, over its articles.
class HelpSectionEntry final : public Component {
public:
    Ref<Label> categoryText;
    Ref<Label> sectionText;
    Template articleTemplate;

    /// Only a category's first section has its title.
    Task<> Init(std::optional<std::string> categoryTitle, std::string sectionTitle, std::int64_t sectionId,
                Ref<ZendeskHelpCenterUIVariant> helpCenter);
};

/// An article in the list. Its author is never shown.
class ZendeskArticleUIContainerVariant final : public Component {
public:
    Ref<Button> button;
    Ref<Label> titleText;
    Ref<SceneObject> detailsPanel;
    Ref<Label> votingText;

    void Init(const sdk::HelpArticle& article, ZendeskHelpCenterUIVariant& helpCenter);
};

}  // namespace zezavedi::engagement
