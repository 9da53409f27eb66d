// The reactions of the texture browser: opening it on the selected texture source (the "..."
// button beside the default texture), choosing a texture in it, and making a WAD of the
// selected textures.
#pragma once

namespace yfe {

class App;

// Lists the selected source's textures, finds their palette and shows the browser modally.
void BrowseTextures(App& app);
// OK, a double click or Enter: the chosen name becomes the default texture's text, as if typed.
void ChooseBrowsedTexture(App& app);
// "Make a WAD of the selected...": the browser closes, as Cancel closes it, and the "Make a
// Texture WAD" dialog opens over the main window with the selected textures as its source. The
// WAD becomes a texture source of the main window, whose list the report speaks of, and a
// browser left open would show a source that the new WAD may replace under it.
void AskWadOfSelectedTextures(App& app);

}  // namespace yfe
