#pragma once
// Puts values known only at run time into a displayed text: every occurrence of a token ("{0}") in the
// texts of its object is replaced by the replacer's value. The replacers of one object and its
// descendants form a group; one of them drives it, rebuilding its object's texts after every frame's
// updates from the texts they had when the group was set up, so a changed value shows the same frame.

#include "engine/core/Ref.hpp"
#include "engine/scene/Component.hpp"
#include "engine/ui/RichText.hpp"

#include <string>
#include <vector>

namespace Brambleton::Tools {

class TextReplacerBase : public Engine::Component {
public:
    std::string toReplace = "{0}";

    virtual void SetReplaceBy(std::string value) = 0;
    virtual const std::string& ReplaceBy() const = 0;
    const std::string& ToReplace() const { return toReplace; }
    void SetToReplace(std::string token) { toReplace = std::move(token); }

    // Fills the value once the group is set up.
    virtual void InitData() {}
    // Brings the value up to date, each frame, before it is put in.
    virtual void UpdateReplace() {}

protected:
    TextReplacerBase() = default;

    void Start() override;
    void LateUpdate() override;

    Engine::Ref<Engine::Text> area;
    Engine::Ref<Engine::RichText> tmpArea;

private:
    // Writes `source` with every token of the driving replacer and of the group replaced into the text.
    void Rebuild(Engine::Text& text, const std::string& source);

    std::string initialText;
    std::string initialTmpText;
    bool isFirst = false;
    std::vector<Engine::Ref<TextReplacerBase>> replacers;
    // Reused each frame, so the rebuilding allocates nothing once the text has been seen.
    std::string scratch_;
};

// Every occurrence of `token` in `text` replaced by `value` (exact, case-sensitive); nothing for an empty
// token.
void ReplaceAll(std::string& text, const std::string& token, const std::string& value);

} // namespace Brambleton::Tools
