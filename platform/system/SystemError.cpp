#include "SystemError.h"

#include <clocale>
#include <cstring>
#include <locale.h>

std::string SystemError::Text(int errorNumber)
{
    static const locale_t classic = ::newlocale(LC_ALL_MASK, "C", locale_t(0));
    if (classic == locale_t(0))
        return std::strerror(errorNumber);
    return ::strerror_l(errorNumber, classic);
}
