/*
 * Has a Python script decode the image into a text listing next to it, then reads size, channel
 * letters and samples from that listing and deletes it.
 */
#include "support/picture_file.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

PictureFile::PictureFile(const std::string& path)
{
    const std::string listing = path + ".listing";
    const std::string command =
        "/usr/bin/python3 '" LUMETRA_SOURCE_DIR "/tests/support/read_picture.py' '" + path + "' > '" + listing + "'";
    EXPECT_EQ(std::system(command.c_str()), 0) << path;

    std::ifstream text(listing);
    text >> width >> height >> channels;
    values.assign(std::istream_iterator<float>(text), {});
    std::remove(listing.c_str());
}
