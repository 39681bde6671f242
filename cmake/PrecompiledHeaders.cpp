// The precompiled headers shared by every target are built with this file.
