// The page's texts in the user's language: the desktop programs' own
// translations, made part of the page at build time. A text is looked up by
// its English wording; a language the page has no translation for shows
// English.
"use strict";

const texts = (() => {
    // Filled in at build time from the .ts files: {language: {English: text}}.
    const translations = /*@TRANSLATIONS@*/ {};

    function chooseLanguage(wanted) {
        for (const tag of wanted) {
            const language = String(tag).toLowerCase().split("-")[0];
            if (language === "en")
                return "en";
            if (Object.hasOwn(translations, language))
                return language;
        }
        return "en";
    }

    const language = chooseLanguage(navigator.languages?.length ? navigator.languages : [navigator.language]);
    const table = translations[language] ?? {};

    // The text for the English wording, mnemonic marks (&) included.
    function tr(english) {
        return table[english] ?? english;
    }

    // A menu wording without its mnemonic mark, and the mnemonic's letter.
    function mnemonic(wording) {
        const at = wording.search(/&[^&]/);
        return {
            text: wording.replace(/&(.)/g, "$1"),
            letter: at < 0 ? "" : wording[at + 1].toLowerCase(),
            at: at < 0 ? -1 : wording.slice(0, at).replace(/&(.)/g, "$1").length,
        };
    }

    return { language, tr, mnemonic };
})();
