/*
 * Edits a text with the device's keyboard. At most one field has the focus, and the shared focused
 * records which: Activate sets it, ReleaseKeyboard clears it, and ReadKeys, called through onKeys,
 * does nothing for the others. Edits by key go through SetText, which keeps the limit and reports
 * changes.
 */
#include "engine/ui/input_field.h"

#include "engine/core/device.h"
#include "engine/text/utf8.h"
#include "engine/ui/inspect.h"
#include "engine/ui/interface_service.h"
#include "engine/ui/pointer_router.h"
#include "engine/ui/text.h"

namespace potluck {
namespace {

constexpr char32_t kBullet = 0x2022;

const Instance<InputField> focused;

KeyboardKind KeyboardFor(InputField::ContentType content) {
  switch (content) {
    case InputField::ContentType::Digits: return KeyboardKind::Digits;
    case InputField::ContentType::Alphanumeric: return KeyboardKind::Code;
    case InputField::ContentType::Email: return KeyboardKind::Email;
    case InputField::ContentType::Password: return KeyboardKind::Password;
    default: return KeyboardKind::Text;
  }
}

bool PressedOutside(const Object& object) {
  return std::ranges::any_of(Input::PointerEvents(), [&](const PointerInput& input) {
    return input.kind == PointerInput::Kind::Down && !PressReaches(input.position, object);
  });
}

}  // namespace

void InputField::Awake() { InterfaceService::Get().onKeys.Add(this, &InputField::ReadKeys); }

void InputField::OnDisable() {
  Control::OnDisable();
  canceled_ = false;
  // Lets go without raising onEndEdit, unlike Deactivate.
  if (isFocused()) ReleaseKeyboard();
}

void InputField::Update() {
  if (placeholder) placeholder->SetActive(text.empty() && !isFocused());
  if (!label) return;
  const bool masked = contentType == ContentType::Password;
  // One bullet for each code point, not for each byte.
  label->SetPlainText(masked ? EncodeUtf8(std::u32string(CountCodePoints(text), kBullet)) : text);
  label->showCaret = isFocused();
}

void InputField::SetText(std::string value) {
  if (characterLimit > 0) value = TruncateUtf8(value, characterLimit);
  if (value == text) return;
  text = value;
  // The local copy is passed, so the argument stays the same even if a handler sets the text
  // again.
  onValueChanged(value);
}

std::optional<KeyboardKind> InputField::KeyboardForTapAt(Vec2 point) {
  // As the pointer router sends a click: to the nearest click handler above what a press there reaches.
  const Object* clicked = NearestHandler<PointerClickHandler>(PressTarget(ObjectAt(point)));
  const InputField* field = clicked ? clicked->GetComponent<InputField>() : nullptr;
  if (!field || !field->isActiveAndEnabled() || !field->IsInteractable()) return std::nullopt;
  return KeyboardFor(field->contentType);
}

bool InputField::isFocused() const { return focused.get() == this; }

void InputField::Activate() {
  if (isFocused() || !object().activeInHierarchy() || !interactable) return;
  // Ends the other field's edit first: its HideKeyboard must come before the ShowKeyboard below,
  // or it would take away the new keyboard.
  if (focused) focused->Deactivate();
  focused = this;
  canceled_ = false;
  Device::Current().host().ShowKeyboard(KeyboardFor(contentType), object().worldRect());
}

void InputField::Deactivate() {
  if (!isFocused()) return;
  // Focus goes first: a handler of onEndEdit finds the field unfocused, and a call back to
  // Deactivate returns at once.
  ReleaseKeyboard();
  onEndEdit(std::string(text));
}

void InputField::ReleaseKeyboard() {
  focused = nullptr;
  Device::Current().host().HideKeyboard();
}

void InputField::ReadKeys() {
  if (!isFocused()) return;
  // On an empty text the count is -1, which TruncateUtf8 takes as nothing to keep.
  for (int i = Input::PressCount(Key::Backspace); i > 0; --i) SetText(TruncateUtf8(text, CountCodePoints(text) - 1));
  for (const char32_t codePoint : DecodeUtf8(Input::TypedText())) {
    // Typed characters are filtered and added one at a time; beyond the limit SetText cuts them
    // off again and reports no change.
    if (Accepts(codePoint)) SetText(text + EncodeUtf8({&codePoint, 1}));
  }

  const bool submitted = Input::WasPressed(Key::Enter);
  canceled_ = Input::WasPressed(Key::Back);
  for (const Key key : {Key::Back, Key::Backspace, Key::Enter, Key::Space}) Input::Consume(key);
  // The keys are consumed by now, whatever the handlers do. onEndEdit comes before onSubmit.
  if (submitted || canceled_ || PressedOutside(object())) Deactivate();
  if (submitted) onSubmit(std::string(text));
}

bool InputField::Accepts(char32_t c) const {
  const bool digit = c >= '0' && c <= '9';
  switch (contentType) {
    case ContentType::Digits: return digit;
    case ContentType::Alphanumeric: return digit || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    case ContentType::Email: return c > ' ' && c < 0x7F;
    default: return c >= ' ' && c != 0x7F;
  }
}

}  // namespace potluck
