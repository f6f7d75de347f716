#pragma once

#include <string>

// The reason a system call gives, as the program's messages show it after a name: always in the
// program's own language and characters, whatever the user's locale, since the toolkit sets the
// messages' locale to the user's and a translated reason would come in that locale's encoding.
class SystemError
{
public:
    static std::string Text(int errorNumber);
};
