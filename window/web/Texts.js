// The page's texts in the user's language: the desktop programs' own
// translations, made part of the page at build time. A text is looked up by
// its English wording; a language the page has no translation for shows
// English.
"use strict";

const texts = (() => {
    // Filled in at build time from the .ts files: {language: {English: text}}.
    const translations = /*@TRANSLATIONS@*/ {};

    // The first of the browser's languages the page has, as the desktop
    // programs choose: a translation named with a country (pt_BR) serves
    // that country only, one named by its language alone every country of
    // it. Script subtags (zh-Hans-CN) are passed over.
    function chooseLanguage(wanted) {
        const byTag = new Map(Object.keys(translations).map((key) => [key.toLowerCase().replace("_", "-"), key]));
        for (const tag of wanted) {
            const [language, ...rest] = String(tag).toLowerCase().split("-");
            if (language === "en")
                return "en";
            const region = rest.find((part) => /^([a-z]{2}|\d{3})$/.test(part));
            for (const candidate of [region && `${language}-${region}`, language])
                if (candidate && byTag.has(candidate))
                    return byTag.get(candidate);
        }
        return "en";
    }

    const chosen = chooseLanguage(navigator.languages?.length ? navigator.languages : [navigator.language]);
    const table = translations[chosen] ?? {};
    // As a language tag: pt-BR.
    const language = chosen.replace("_", "-");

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

    // The page's line of what to do, in the visitor's language as soon as
    // the page knows it.
    const help = document.getElementById("varnel-help");
    if (help)
        help.textContent = tr(design.page_help);

    return { language, tr, mnemonic };
})();
