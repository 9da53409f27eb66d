#include "model/FrmMainLaunch.h"

namespace yfe {

FrmMainLaunch::FrmMainLaunch() {
  for (const char* core : {"auto", "dynamic", "normal"}) DosBoxCore.AddItem(core);
  for (const char* cycles : {"auto", "max"}) DosBoxCycles.AddItem(cycles);
  for (const char* machine : {"svga_s3", "vesa_nolfb", "vesa_oldvbe", "svga_et4000", "svga_paradise", "vgaonly"})
    DosBoxMachine.AddItem(machine);
  DosBoxCore.setListIndex(0);
  DosBoxCycles.setListIndex(0);
  DosBoxMachine.setListIndex(0);
  DosBoxCaptureMouse.setValue(1);
  txtRunPreview.setReadOnly(true);
  for (Control* host : std::initializer_list<Control*>{&MapList, &RecentMaps, &txtRunPreview, &DosBoxCycles})
    host->setTextCoding(TextCoding::Host);
}

}  // namespace yfe
