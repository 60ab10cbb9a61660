#include "picture_list.h"

#include "pictures.h"

namespace page_pictures {

namespace {

// The file names are the resources' type and number; the pages refer to them by those.
constexpr PictureRecipe kPictures[] = {
    {"CUS_133", 718, 107, FileFormat::kBmp24, DrawBanner},
    {"CUS_137", 299, 34, FileFormat::kBmp24, DrawProgressBar},
    {"PNG_132", 28, 28, FileFormat::kPngRgba, DrawStripeTile},
    {"PNG_134", 23, 23, FileFormat::kPngRgba, DrawCheckDisc},
    {"PNG_135", 109, 27, FileFormat::kPngRgba, DrawBadge},
    {"PNG_136", 242, 197, FileFormat::kPngRgba, DrawRingStaticParts},
};

}  // namespace

std::span<const PictureRecipe> PagePictures() {
    return kPictures;
}

}  // namespace page_pictures
