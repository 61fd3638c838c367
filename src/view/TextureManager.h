#pragma once

// Fills the renderer's table of frames. The atlas description says where each lies, and a table here says
// how those that stand in the world are cut into strips and anchored.
struct TextureManager {
    static void init();
};
