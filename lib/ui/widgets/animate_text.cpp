/*
 * Types out a label one UTF-8 character at a time in a coroutine. Each enable starts it afresh,
 * stopping a run that is still held, and disable stops it. Awake fetches the label that the
 * coroutine writes to.
 */
#include "lib/ui/widgets/animate_text.h"

#include <cstddef>

#include "engine/core/component_registry.h"
#include "engine/serialize/fields.h"

ENGINE_REGISTER_COMPONENT(lib::tuvo::UI::Text::AnimateText, "lib.tuvo.UI.Text.AnimateText", "lib")

namespace lib::tuvo::UI::Text {
namespace {

constexpr float kStepSeconds = 0.2f;

// Where the character after the one starting at `at` starts: texts are UTF-8, and a step
// reveals a whole character.
std::size_t NextCharacter(const std::string& text, std::size_t at) {
    // Steps over continuation bytes (10xxxxxx): in the bytes C3 A9 61, starting at 0 gives 2.
    ++at;
    while (at < text.size() && (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80) ++at;
    return at;
}

}  // namespace

void AnimateText::Serialize(engine::Fields& f) {
    f("prefix", prefix);
    f("textToAnimate", textToAnimate);
}

void AnimateText::Awake() {
    _textLabel = GetComponent<engine::Text>();
}

void AnimateText::OnEnable() {
    if (_runningAnimateText) StopCoroutine(_runningAnimateText);
    _runningAnimateText = StartCoroutine(Reveal());
}

void AnimateText::OnDisable() {
    if (_runningAnimateText) StopCoroutine(_runningAnimateText);
    _runningAnimateText = {};
}

engine::Routine AnimateText::Reveal() {
    _textLabel->text = prefix;
    for (std::size_t shown = 0;; shown = NextCharacter(textToAnimate, shown)) {
        _textLabel->text = prefix + textToAnimate.substr(0, shown);
        co_await engine::WaitForSecondsRealtime{kStepSeconds};
        // Tested after the write and the wait, so the whole text has been shown before the loop
        // ends; an empty text ends after one step.
        if (shown >= textToAnimate.size()) break;
    }
}

}  // namespace lib::tuvo::UI::Text
