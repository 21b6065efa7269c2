/*
 * Fills the help centre's list and the article page with what the support desk returns. Load
 * starts FetchAndRender, which gets the categories and then the sections, and AddSections makes an
 * entry for each section of a configured category. Every entry fetches its own articles and adds a
 * button for each, which leads back through OpenArticle to the article page. Failures on either
 * level end in ShowFailure, whose retry begins again with Load.
 */
#include "engagement/support/ZendeskHelpCenterUIVariant.h"

#include "contracts/Services.h"
#include "contracts/engagement/CustomerSupportConfiguration.h"
#include "core/config/IConfigurationManager.h"
#include "engagement/support/Html.h"
#include "engagement/support/ZendeskMainVariant.h"
#include "engagement/support/ZendeskUIVariant.h"
#include "engine/base/Log.h"
#include "engine/graphics/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "sdk/Installed.h"

namespace zezavedi::engagement {

void ZendeskArticleRenderVariant::Render(const sdk::HelpArticle& article) {
    ClearArticleView();
    title->SetText(StripHtml(article.Title));
    for (const std::string& paragraph : HtmlParagraphs(article.Body)) {
        Instantiate(paragraphTemplate, &renderTarget->Content()).Get<Label>()->SetText(paragraph);
    }
    // The same scroll view serves all articles, and would otherwise keep the position reached in
    // the last one.
    renderTarget->ScrollToTop();
}

void ZendeskArticleRenderVariant::ClearArticleView() {
    const std::vector<SceneObject*> children = renderTarget->Content().Children();
    // Starts at 1 because the first child is the heading, which Render reuses.
    for (std::size_t index = 1; index < children.size(); ++index) {
        children[index]->Destroy();
    }
}

void ZendeskHelpCenterUIVariant::Load() {
    // A retry or reopening may come while an earlier load is still waiting. Cancelling that one
    // keeps both from filling the list.
    _loading.Cancel();
    _loading = FetchAndRender();
}

void ZendeskHelpCenterUIVariant::RenderMyHelpCenter() {
    ui->SetLoading(false);
    listView->Content().DestroyChildren();
    AddSections();
    listView->ScrollToTop();
}

void ZendeskHelpCenterUIVariant::OpenArticle(const sdk::HelpArticle& article) {
    ui->ShowPage(SupportPage::Article);
    articleView->Render(article);
}

// Reached from the main load and from any single section, so one section whose articles fail is
// enough to replace the list with the error page.
void ZendeskHelpCenterUIVariant::ShowFailure(const std::exception& error) {
    Log::Warning("The help centre could not be loaded: {}", error.what());
    ui->SetLoading(false);
    // The player may have gone on to the form meanwhile.
    if (listView->IsActive()) {
        ui->ShowError([this] { Load(); });
    }
}

Task<> ZendeskHelpCenterUIVariant::FetchAndRender() {
    listView->Content().DestroyChildren();
    ui->SetLoading(true);
    try {
        // A start of the SDK that failed earlier gets another chance here, before the desk is
        // asked for anything.
        const Task<> started = main->RetryIfFailed();
        co_await started;
        const auto categories = sdk::Get<sdk::ISupportDesk>().Categories();
        _categories = co_await categories;
        const auto sections = sdk::Get<sdk::ISupportDesk>().Sections();
        _sections = co_await sections;
        RenderMyHelpCenter();
    } catch (const std::exception& error) {
        ShowFailure(error);
    }
}

void ZendeskHelpCenterUIVariant::AddSections() {
    const auto& faqIds = Services::Configurations()->Get<CustomerSupportConfiguration>().FaqIDs;
    for (const sdk::HelpCategory& category : _categories) {
        // FaqIDs selects the categories but does not sort them: they appear in the order in which
        // the desk returned them.
        if (std::ranges::count(faqIds, category.Id) == 0) {
            continue;
        }
        std::optional<std::string> categoryTitle = StripHtml(category.Name);
        for (const sdk::HelpSection& section : _sections) {
            if (section.CategoryId == category.Id) {
                Instantiate(sectionTemplate, &listView->Content())
                    .Get<HelpSectionEntry>()
                    ->Init(std::exchange(categoryTitle, std::nullopt), StripHtml(section.Name), section.Id,
                           this);
            }
        }
    }
}

// The titles are set at once, and the articles follow when the desk answers. Sections do not wait
// for one another.
Task<> HelpSectionEntry::Init(std::optional<std::string> categoryTitle, std::string sectionTitle,
                              std::int64_t sectionId, Ref<ZendeskHelpCenterUIVariant> helpCenter) {
    categoryText->Object().SetActive(categoryTitle.has_value());
    categoryText->SetText(categoryTitle.value_or(""));
    sectionText->SetText(sectionTitle);
    try {
        const auto answer = sdk::Get<sdk::ISupportDesk>().Articles(sectionId);
        const std::vector<sdk::HelpArticle> articles = co_await answer;
        for (const sdk::HelpArticle& article : articles) {
            Instantiate(articleTemplate, &Object())
                .Get<ZendeskArticleUIContainerVariant>()
                ->Init(article, *helpCenter);
        }
    } catch (const std::exception& error) {
        helpCenter->ShowFailure(error);
    }
}

void ZendeskArticleUIContainerVariant::Init(const sdk::HelpArticle& article,
                                            ZendeskHelpCenterUIVariant& helpCenter) {
    Object().SetName(fmt::format("Article_{}", article.Id));
    titleText->SetText(StripHtml(article.Title));
    // A sum of zero or less is not shown, and neither is any sum while showArticleVotes is off.
    // The star is then hidden with the number.
    if (helpCenter.showArticleVotes && article.VoteSum >= 1 && votingText) {
        votingText->SetText(std::to_string(article.VoteSum));
    } else {
        detailsPanel->SetActive(false);
    }
    // The handler holds its own copy of the article, because the list it came from is gone once
    // HelpSectionEntry::Init has finished.
    button->Clicked.Add(helpCenter, [&helpCenter, article] { helpCenter.OpenArticle(article); });
}

}  // namespace zezavedi::engagement
