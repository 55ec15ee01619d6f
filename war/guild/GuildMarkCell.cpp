/*
 * Decodes a mark, paints it into an icon and points a grid cell at that icon's place in the list.
 * The caller must give the finished list to the grid afterwards.
 */
#include "war/guild/GuildMarkCell.h"

#include "war/guild/GuildMark.h"

#include <QImage>

bool ShowGuildMark(std::span<const std::uint8_t> file, CGridCell cell, std::vector<QIcon>& images)
{
    const std::optional<GuildMarkBitmap> bitmap = CreateBitmapFromBMPData(file);
    if (!bitmap)
        return false;

    QImage image(bitmap->width, bitmap->height, QImage::Format_ARGB32);
    for (int at = 0; const std::uint32_t colour : bitmap->pixels)
    {
        image.setPixel(at % bitmap->width, at / bitmap->width, colour == 0 ? 0 : 0xFF000000 | colour);
        ++at;
    }
    // The size before the append is the index the new icon gets.
    cell.SetImage(static_cast<int>(images.size()));
    cell.SetBackClr(GUILD_MARK_BACKGROUND);
    images.emplace_back(QPixmap::fromImage(image));
    return true;
}
