/*
 * Supplies the fixed starting texts and words for settings files, and draws random values that
 * must survive being written and read.
 */
#include "IniWords.h"

namespace IniWords {

std::vector<std::string> corpus()
{
    // Seeds shaped like the shipped file, with made-up values: the app's
    // configuration lives in config/jamlet.ini alone.
    return {"; comment\n[database]\nkey=Ab3dEf6hIj9kLm2n\n\n[analytics]\ntrackingId=UA-00000000-1\n",
            "[product]\nwebAddress=https://www.example.com\ntwitterAccount=ExampleAccount\n",
            "[database]\r\nkey = abc \r\n", "key=value\n", "[a]\n[b]\nx=1\n#y=2\n", ""};
}

std::vector<std::string> words()
{
    return {"[", "]", "=", "\n", "\r\n", ";", "#", "[database]", "key=", "\"", "\\", "\\\n", "%", "@Variant(",
            "@ByteArray(", "\\x", " ", "\t", "[]", "==", "a/b", ","};
}

std::string plainValue(std::mt19937_64 &random)
{
    static const std::string letters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    std::uniform_int_distribution<std::size_t> pick(0, letters.size() - 1);
    std::string value(std::uniform_int_distribution<std::size_t>(1, 20)(random), 'x');
    for (char &c : value)
        c = letters[pick(random)];
    // The blank goes in the middle and only from five characters up, so it is never first or last,
    // where trimming would remove it. Five characters put it at index 2.
    if (value.size() > 4)
        value[value.size() / 2] = ' ';
    return value;
}

}  // namespace IniWords
