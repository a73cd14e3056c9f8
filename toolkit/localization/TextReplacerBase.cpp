/*
 * Start settles whether a replacer drives its group, and LateUpdate returns at once in those that
 * do not. The driver first brings the values up to date, then rebuilds its texts from the stored
 * initial copies and writes them if they differ. Starting from the copies keeps the tokens
 * available, as a displayed text has lost them after the first pass.
 */
#include "toolkit/localization/TextReplacerBase.hpp"

#include "engine/data/Reflect.hpp"
#include "engine/scene/GameObject.hpp"

namespace Brambleton::Tools {
namespace {

// The plain text of an object: a text component that is not a rich text.
Engine::Text* PlainText(const Engine::GameObject& object) {
    // GetComponents also returns rich texts, since they derive from the plain text type, so they
    // are filtered out by the cast.
    std::vector<Engine::Text*> texts;
    object.GetComponents(texts);
    for (Engine::Text* text : texts) {
        if (dynamic_cast<Engine::RichText*>(text) == nullptr) {
            return text;
        }
    }
    return nullptr;
}

} // namespace

void ReplaceAll(std::string& text, const std::string& token, const std::string& value) {
    if (token.empty()) {
        return;
    }
    // The search resumes behind the inserted value, so a value that contains the token does not
    // loop: "a{0}" put into "x{0}y" at 1 resumes at 5.
    for (std::size_t at = text.find(token); at != std::string::npos;
         at = text.find(token, at + value.size())) {
        text.replace(at, token.size(), value);
    }
}

void TextReplacerBase::Start() {
    std::vector<TextReplacerBase*> group;
    gameObject()->GetComponentsInChildren(group);
    isFirst = true;
    // isFirst starts as false, so members whose Start has not run do not count, and the first to
    // run takes the role.
    for (const TextReplacerBase* other : group) {
        if (other != this && other->isFirst) {
            isFirst = false;
        }
    }
    area = PlainText(*gameObject());
    tmpArea = GetComponent<Engine::RichText>();
    if (isFirst) {
        initialText = area.get() != nullptr ? area->text() : std::string();
        initialTmpText = tmpArea.get() != nullptr ? tmpArea->text() : std::string();
        std::size_t lead = 0;
        while (lead < group.size() && group[lead] == this) {
            ++lead;
        }
        replacers.assign(group.begin() + static_cast<std::ptrdiff_t>(lead), group.end());
    }
    InitData();
}

void TextReplacerBase::LateUpdate() {
    if (!isFirst) {
        return;
    }
    UpdateReplace();
    for (const Engine::Ref<TextReplacerBase>& replacer : replacers) {
        if (replacer.get() != nullptr) {
            replacer->UpdateReplace();
        }
    }
    if (Engine::Text* text = area.get()) {
        Rebuild(*text, initialText);
    }
    if (Engine::RichText* text = tmpArea.get()) {
        Rebuild(*text, initialTmpText);
    }
}

void TextReplacerBase::Rebuild(Engine::Text& text, const std::string& source) {
    scratch_ = source;
    // The driver's own token goes first, then those of the group in list order; a later replacer
    // also acts on tokens brought in by earlier values.
    ReplaceAll(scratch_, toReplace, ReplaceBy());
    for (const Engine::Ref<TextReplacerBase>& replacer : replacers) {
        if (const TextReplacerBase* other = replacer.get()) {
            ReplaceAll(scratch_, other->toReplace, other->ReplaceBy());
        }
    }
    if (text.currentText() != scratch_) {
        text.SetText(scratch_);
    }
}

void RegisterTextReplacerBase() {
    Engine::Reflect<TextReplacerBase>("TextReplacerBase")
        .Base<Engine::Component>()
        .Field("toReplace", &TextReplacerBase::toReplace);
}

} // namespace Brambleton::Tools
