// A folder walked to every depth for its JPEG files, each listed with its place below the
// folder, so that the copies can keep the tree.
#pragma once

#include <string>
#include <vector>

#include "collect/file_list.h"
#include "engine/files/file_entry.h"

namespace pixmora {

// Appends the JPEG files (".jpg" and ".jpeg", any case; anything but a folder or a link to
// one, as a folder scan lists them) found at every depth below folder, an absolute path.
// Each entry's FullName is the folder, the folders below it and the name; its TreePath the
// folders below it. Links to folders are not followed, so no loop can be walked. Each
// folder's files come first, then its sub folders, both in the byte order of their names.
// A sub folder of the walked folder itself named skipped_top (when not empty) is left out:
// the copies of earlier runs. Returns the folders that could not be read, with the reason;
// the rest of the tree is still walked. Holds one entry per file listed and the names of
// one folder at a time besides the folders still to walk.
std::vector<RefusedName> AddFolderTree(std::vector<TListe_File>& files, const std::string& folder,
                                       const std::string& skipped_top = {});

// Where the copies of a walked folder's tree go, judged against the folder: Outside it, its
// OwnNameFolder (the sub folder named after it, which the walk leaves out), or Inside it
// elsewhere, where the walk would list copies as sources.
enum class TreeOutputPlace { Outside, OwnNameFolder, Inside };

// The place of output_root (the sub folder the copies of walked go to; need not exist)
// against walked, both resolved (links, "." and "..").
TreeOutputPlace PlaceOfTreeOutput(const std::string& walked, const std::string& output_root);

}  // namespace pixmora
