/*
 * Spreads one long text over a column of labels. ShowValue cuts the text, destroys surplus labels
 * and shows the first piece at once; Update brings the others up to date over the next frames and
 * adds labels as it reaches them.
 */
#include "debug/history/HistoryTextControl.h"

#include "debug/look/DebugLook.h"
#include "engine/graphics/Label.h"

namespace zezavedi {
namespace {

constexpr int LinesPerPiece = 150;
constexpr int PiecesPerFrame = 4;

/// There is always one. The line break between two belongs to neither.
std::vector<std::string_view> CutIntoPieces(std::string_view text) {
    std::vector<std::string_view> pieces;
    std::size_t start = 0;
    int lines = 0;
    for (std::size_t end = text.find('\n'); end != text.npos; end = text.find('\n', end + 1)) {
        // With 320 line breaks the cuts fall at the 150th and the 300th, which gives three pieces.
        if (++lines % LinesPerPiece == 0) {
            pieces.push_back(text.substr(start, end - start));
            start = end + 1;
        }
    }
    pieces.push_back(text.substr(start));
    return pieces;
}

}  // namespace

HistoryTextControl::HistoryTextControl(SceneObject& object)
    : TextControl(object, ValuePlace::Below), _column(object.AddChild("Pieces")) {
    DebugLook::MakeColumn(*_column, {}, 0);
    // The base's value label serves as the first piece. As there is always one piece, ShowValue
    // never destroys it.
    ValueText().Object().SetParent(_column.Get(), Keep::LocalPlacement);
    _labels.emplace_back(ValueText());
}

void HistoryTextControl::ShowValue(const std::string& text) {
    _value = text;
    // The old views are stale once _value changes, so they are replaced before anything reads
    // them.
    _pieces = CutIntoPieces(_value);
    for (; _labels.size() > _pieces.size(); _labels.pop_back()) {
        _labels.back()->Object().Destroy();
    }
    TextControl::ShowValue(std::string(_pieces.front()));
    _nextPiece = 1;
}

void HistoryTextControl::Update() {
    for (int changed = 0; changed < PiecesPerFrame && _nextPiece < _pieces.size(); ++_nextPiece) {
        if (_nextPiece == _labels.size()) {
            _labels.emplace_back(DebugLook::AddLabel(*_column, "Value", {}, ValueText().Style()));
        }
        if (Label& label = *_labels[_nextPiece]; label.Text() != _pieces[_nextPiece]) {
            label.SetText(std::string(_pieces[_nextPiece]));
            // Only changed labels count towards the limit; pieces that stayed the same are passed
            // over in the same frame.
            ++changed;
        }
    }
}

}  // namespace zezavedi
