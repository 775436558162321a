#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/text/terms.h"
#include "engine/text/text_layout.h"
#include "engine/ui/graphic.h"

namespace potluck {

struct CachedTexture;

// Shows text in its rectangle: wrapped, aligned, and shrunk if it would not fit. See rich_text.h for the tags.
//
// A label among like ones shrinks with them: in a row or a grid, the texts at the same place within each of its items
// (the name of every tile of a shelf, the label of every button of a row), set at one size, are drawn at the size that
// fits the longest, so that one long name does not stand smaller than its neighbours.
class Text : public UiPart<Text, &UiParts::text, Graphic> {
 public:
  std::string text;
  bool richText = true;  // off for whatever a player has written

  float fontSize = 48;
  float minScale = 0.5f;  // how far it may shrink to fit; 1 for not at all
  bool wrap = true;
  float lineSpacing = 1;
  Vec2 alignment = kCenter;
  float outlineWidth = 0;
  Color outlineColor = kBlack;
  int maxVisibleCharacters = -1;  // negative for all; the hidden ones keep their room
  bool showCaret = false;

  // Shows outside text, such as a player's name, exactly as it is written.
  void SetPlainText(std::string plain);

  // Terms. `text` takes the translation at once, and again when the language changes unless it was assigned since.
  // The secondary term stands in when the tables lack the first.
  void SetTerm(std::string key, std::string secondaryKey = {});
  void SetTerm(const Term& term) { SetTerm(term.key); }
  const std::string& term() const { return term_; }
  // Fills "{name}" in the translation. The value may hold tags: pass a player's name through EscapeTags.
  void SetParameter(std::string_view name, std::string value);
  Hook onLocalize;  // after each translation while it is active, and when it is enabled

  // The texts that it is alike with, itself first: in every row or grid around it, the texts at its place within each
  // item of the row that are drawn, set at its size and, unless by size alone, shrinking as far and wrapping alike.
  std::vector<Text*> Alike(bool bySizeAlone = false);

  // Measures, always up to date.
  float PreferredWidth();   // unwrapped
  float PreferredHeight();  // wrapped at its present width
  int CharacterCount();     // tags aside; an inline picture is one
  std::string ShownText() const;
  // How it is set in a room of that size, as a painting there sets it: for inspection, which is not painting.
  TextBlock SetIn(Vec2 room);

  // For the toolkit.
  int Refresh();  // notices changed fields; gives a number that changes with them
  void Paint(Brush& brush, const Rect& rect);
  void CopyLook(const Text& other);
  void Localize();

 private:
  struct Setting {
    TextFrame frame;
    TextBlock block;
    bool valid = false;
  };
  struct RunTextures {
    std::shared_ptr<CachedTexture> face, outline;
  };

  void OnEnable() override;
  void Translate();
  TextFrame Frame(Vec2 room, float largest = 0) const;  // no larger than `largest`, when it is positive
  float SizeInItsRow();  // the largest size that each of its kind in its row fits at, or 0
  float SizeInOwnRoom();
  bool Typeset(Setting& setting, const TextFrame& frame);
  void PaintRun(Brush& brush, const TextRun& run, Vec2 pen, RunTextures& textures, bool outline);

  std::string term_, secondaryTerm_, translation_;
  TermParameters parameters_;

  std::string parsedText_;
  bool parsedRich_ = true;
  TextFrame parsedFrame_;
  int revision_ = 0;
  std::vector<StyledCharacter> characters_;
  Setting unwrapped_, wrapped_, shown_, alone_;  // alone_: in its own room, as if it had no row
  std::vector<RunTextures> textures_;            // for each run of `shown_`
};

// For labels that a page may leave out.
inline void SetTextIfPresent(Text* text, std::string value) {
  if (text) text->text = std::move(value);
}

}  // namespace potluck
