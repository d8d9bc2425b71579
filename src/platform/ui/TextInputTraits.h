/*
 * Settings a text control carries for its keyboard: four enums with fixed numbers, and a struct
 * that holds one value of each plus a flag for secure entry.
 */
#pragma once

namespace platform {

// How the keyboard of a text field or text view behaves; the platform's values.
enum class KeyboardType { Default = 0, AsciiCapable = 1, NumbersAndPunctuation = 2, Url = 3, NumberPad = 4, PhonePad = 5, NamePhonePad = 6, EmailAddress = 7 };
enum class ReturnKeyType { Default = 0, Go = 1, Google = 2, Join = 3, Next = 4, Route = 5, Search = 6, Send = 7, Yahoo = 8, Done = 9, EmergencyCall = 10 };
enum class AutocapitalizationType { None = 0, Words = 1, Sentences = 2, AllCharacters = 3 };
enum class AutocorrectionType { Default = 0, No = 1, Yes = 2 };

struct TextInputTraits {
    KeyboardType keyboardType = KeyboardType::Default;
    ReturnKeyType returnKeyType = ReturnKeyType::Default;
    // The one enum field that does not start at its zero value: a fresh set capitalizes sentences.
    AutocapitalizationType autocapitalizationType = AutocapitalizationType::Sentences;
    AutocorrectionType autocorrectionType = AutocorrectionType::Default;
    bool secureTextEntry = false;
};

} // namespace platform
