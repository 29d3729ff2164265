#pragma once

class LumColorManagement;
class zevScene;

/// Gives the scene the output driver "qtgui", which shows a final render in a window. Such a render must run on the GUI
/// thread. `colors` may be null, and must otherwise outlive the scene's renders.
void outqt_register(zevScene& scene, const LumColorManagement* colors);
