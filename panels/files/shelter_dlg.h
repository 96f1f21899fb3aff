// Covers the 3D view with a still picture of it for as long as it exists, while the layers below are being changed.
#pragma once

#include <QLabel>

class CShelterDlg : public QLabel
{
public:
    CShelterDlg();
};
