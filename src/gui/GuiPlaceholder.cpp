// The Qt Widgets views of the windows.
