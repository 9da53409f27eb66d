// The reactions of the texture browser: opening it on the selected texture source (the "..."
// button beside the default texture) and choosing a texture in it.
#pragma once

namespace yfe {

class App;

// Lists the selected source's textures, finds their palette and shows the browser modally.
void BrowseTextures(App& app);
// OK, a double click or Enter: the chosen name becomes the default texture's text, as if typed.
void ChooseBrowsedTexture(App& app);

}  // namespace yfe
