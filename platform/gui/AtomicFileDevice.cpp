#include "native/AtomicFileDevice.h"

#include "AtomicFileWriter.h"

#include <string_view>

AtomicFileDevice::AtomicFileDevice(AtomicFileWriter& writer) : mWriter(writer)
{
    open(QIODevice::WriteOnly);
}

qint64 AtomicFileDevice::writeData(const char* data, qint64 length)
{
    if (!mWriter.Write(std::string_view(data, std::size_t(length))))
        return -1;
    mWritten += length;
    return length;
}
