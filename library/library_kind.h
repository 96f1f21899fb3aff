// What sets the three universal libraries apart.
#pragma once

#include "host/toolkit/path_config.h"
#include "library/res_lib_tool_service.h"

struct LibraryKind
{
    CString name; ///< of its window and of its folder
    IResLibToolService::Builder build;
    std::vector<int> shownTags; ///< the elements of the preview
    int firstTag;               ///< the element whose properties a package begins with
    bool highlightsPicks = false;
    bool showsTowerAlone = false; ///< of a tower body, without what its device holds besides
    bool isEditable = false;      ///< the station's properties, and the files through the context menu

    CString Folder() const { return CPathConfig::GetResourceLibraryPath() + name; }
};

inline const LibraryKind kDesignLibrary{.name = u"通用设计库"_s,
                                        .build = &IResLibToolService::BuildStationNodes,
                                        .shownTags = {gim_tag::kEquipment, gim_tag::kIfcFile},
                                        .firstTag = gim_tag::kStation,
                                        .highlightsPicks = true,
                                        .isEditable = true};

inline const LibraryKind kDeviceLibrary{.name = u"通用设备库"_s,
                                        .build = &IResLibToolService::BuildDeviceNodes,
                                        .shownTags = {gim_tag::kEquipment},
                                        .firstTag = gim_tag::kEquipment};

inline const LibraryKind kModelLibrary{.name = u"通用模型库"_s,
                                       .build = &IResLibToolService::BuildTowerNodes,
                                       .shownTags = {gim_tag::kTowerSubDevice},
                                       .firstTag = gim_tag::kTowerSubDevice,
                                       .highlightsPicks = true,
                                       .showsTowerAlone = true};
