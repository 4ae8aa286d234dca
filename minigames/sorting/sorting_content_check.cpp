/*
 * Reads the records of both level types with the same functions their builders use, then resolves
 * each face against the catalogue. Records for other builders are passed over.
 */
#include "minigames/sorting/sorting_content_check.h"

#include <fmt/format.h>

#include "minigames/sorting/face_look.h"
#include "minigames/sorting/selector_level_builder.h"
#include "minigames/sorting/sort_level_builder.h"

namespace minigames {
namespace {

// The resolved looks are dropped; the call is made for the ContentError it throws, and the first
// one ends the list.
void ResolveAll(const std::vector<FaceTraits>& faces, const char* list, const faces::FaceCatalogue& catalogue,
                const std::filesystem::path& file) {
  for (std::size_t i = 0; i < faces.size(); ++i)
    ResolveFaceLook(faces[i], catalogue, file, fmt::format("{}[{}]", list, i));
}

}  // namespace

int CheckSortingRecords(const faces::FaceCatalogue& catalogue, const TemplateRecords& templates,
                        const TemplateFiles& templateFiles,
                        const std::function<void(const engine::ContentError&)>& report) {
  int read = 0;
  for (const auto& [id, record] : templates) {
    const std::string builder = record.value("builder", "");
    if (builder != kSelectorBuilderName && builder != kSortBuilderName) continue;
    const auto found = templateFiles.find(id);
    // Falls back to the template's id, so an error still names its record when no file is listed.
    const std::filesystem::path file = found != templateFiles.end() ? found->second : std::filesystem::path(id);
    // Counted before reading, so broken records are included in the result.
    ++read;
    // Caught per record, so one broken record does not stop the check of those after it.
    try {
      if (builder == kSelectorBuilderName) ResolveAll(ReadSelectorPictures(record, file), "sprites", catalogue, file);
      if (builder == kSortBuilderName) ResolveAll(ReadSortLayout(record, file).kinds, "kinds", catalogue, file);
    } catch (const engine::ContentError& e) {
      report(e);
    }
  }
  return read;
}

}  // namespace minigames
