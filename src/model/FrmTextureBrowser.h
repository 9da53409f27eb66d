// The texture browser: the textures of one texture source as a grid of pictures, a filter that
// keeps the names holding its text in any letter case, OK and Cancel, and a WAD made of the
// selected textures. Its entries are the filtered names; the pictures come through the
// TexturePictures port.
#pragma once
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "model/Controls.h"
#include "model/FormModel.h"
#include "data/TexturePictures.h"

namespace yfe {

class FrmTextureBrowser : public FormModel {
 public:
  FrmTextureBrowser();

  Label lblFilter{"lblFilter", "&Filter:"};
  TextBox txtFilter{"txtFilter", {}, "Shows the textures whose names hold this text, in any letter case"};
  ListBox lstTextures{"lstTextures", {}, "Double-click a texture, or press Enter, to make it the default texture"};
  Label lblSource{"lblSource"};    // the source and how many of its textures are shown
  Label lblPalette{"lblPalette"};  // where the colours come from, or where a palette was looked for
  Button cmdOK{"cmdOK", "OK"};
  Button cmdCancel{"cmdCancel", "Cancel"};
  Button cmdMakeWadOfSelected{"cmdMakeWadOfSelected", "Make a WAD of the selected...", {},
                              "Makes a texture WAD of the selected textures: Ctrl+click or Shift+click selects "
                              "several, Ctrl+A all"};

  // The selected entries, as rows of lstTextures in ascending order. The current entry (the
  // list's index, which OK takes) need not be among them: Ctrl+click selects and deselects
  // entries around it.
  class RowSelection : public Control {
   public:
    using Control::Control;
    const std::vector<int>& rows() const { return rows_; }
    void setRows(std::vector<int> rows) {
      if (rows != rows_) {
        rows_ = std::move(rows);
        Notify();
      }
    }

   private:
    std::vector<int> rows_;
  };
  RowSelection selTextures{"selTextures"};
  // Set when cmdMakeWadOfSelected closed the window: the app then makes a WAD of the selection.
  bool makeWadAsked = false;

  // The window's size inside its frame, in twips (0: its default size), and whether it is
  // maximised: the view follows them when it shows and keeps them up to date.
  int width = 0, height = 0;
  bool maximized = false;

  // What one opening shows: every texture name of the source, the pictures of those names by
  // the same index, and the two notes. The list shows the names in natural order.
  struct Contents {
    std::vector<std::string> names;
    std::shared_ptr<const TexturePictures> pictures;
    std::string source;   // how the source is named
    std::string palette;  // the palette note
    std::string problem;  // why the source lists nothing, when it cannot be read
    bool wadMaking = false;  // the textures are Quake's, of which a WAD can be made
  };
  // Starts a showing: an empty filter, every name listed, and the entry named `current` (the
  // default texture's text) the current and only selected one when the source has it.
  void Load(Contents contents, const std::string& current);

  // The reactions, connected in app/Wiring.cpp.
  void FilterChange();
  void ListClick();
  // Selects these rows alone (out of range ones are dropped); cmdMakeWadOfSelected is enabled
  // while any is selected. The current entry stays as it is.
  void SelectRows(std::vector<int> rows);
  void SelectAll();
  // The indexes into the source's names of the selected entries, in the list's order.
  std::vector<std::size_t> SelectedEntries() const;
  // The close box and Esc count as Cancel.
  void CloseBox() { cmdCancel.Click(); }

  // The index into the source's names of a listed entry.
  std::size_t EntryOf(int row) const { return shown_.at(static_cast<std::size_t>(row)); }
  const std::shared_ptr<const TexturePictures>& pictures() const { return contents_.pictures; }
  // The name of the selected entry; empty when none is selected.
  std::string Chosen() const;
  // Counts each new set of contents, so that a view drops the pictures of the last one.
  std::uint64_t contentsVersion() const { return contentsVersion_; }

 private:
  // Lists the names that hold the filter's text and makes the entry named `keep`, else the
  // first, the current and only selected one.
  void Refilter(const std::string& keep);
  void Describe();

  Contents contents_;
  std::vector<std::string> lowered_;  // the names in lower case, for the filter
  std::vector<std::size_t> order_;    // the indexes of the names in the list's order
  std::vector<std::size_t> shown_;
  std::uint64_t contentsVersion_ = 0;
};

}  // namespace yfe
