<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>varnel::CommandLine</name>
    <message>
        <source>Opens the colour mixer&apos;s window on the desktop session&apos;s display
(WAYLAND_DISPLAY or DISPLAY). Type red, green and blue, each 0 to 255.</source>
        <translation>Ouvre la fenêtre du mélangeur de couleurs sur l&apos;affichage de la session
(WAYLAND_DISPLAY ou DISPLAY). Saisissez le rouge, le vert et le bleu,
chacun de 0 à 255.</translation>
    </message>
    <message>
        <source>Opens the colour mixer&apos;s window. Type red, green and blue, each 0 to 255.</source>
        <translation>Ouvre la fenêtre du mélangeur de couleurs. Saisissez le rouge, le vert
et le bleu, chacun de 0 à 255.</translation>
    </message>
    <message>
        <source>Usage: varnel [--help | --version | COLOUR | --pick [--format=code|hex|rgb|hsl|oklch]]</source>
        <translation>Utilisation : varnel [--help | --version | COULEUR | --pick [--format=code|hex|rgb|hsl|oklch]]</translation>
    </message>
    <message>
        <source>COLOUR opens the window with that mix, as Paste Colour would: any opaque
CSS colour, such as FF8000, &apos;#ff8000&apos;, &apos;hsl(30 100% 50%)&apos; or rebeccapurple.
--pick opens no window: pick a pixel of the screen, and its colour is
printed in the --format given (code FF8000 unless told; hex #FF8000, rgb,
hsl or oklch). Status 0 when picked, 1 when cancelled, 3 where nothing
can be picked, 4 when the colour cannot be written.
</source>
        <translation>COULEUR ouvre la fenêtre avec ce mélange, comme « Coller la couleur » : toute
couleur CSS opaque, comme FF8000, &apos;#ff8000&apos;, &apos;hsl(30 100% 50%)&apos; ou
rebeccapurple. --pick n&apos;ouvre aucune fenêtre : prélevez un pixel de l&apos;écran,
et sa couleur est affichée au --format indiqué (code FF8000 par défaut ;
hex #FF8000, rgb, hsl ou oklch). État 0 si la couleur est prélevée, 1 en cas
d&apos;annulation, 3 là où rien ne peut être prélevé, 4 si la couleur ne peut
pas être écrite.
</translation>
    </message>
</context>
<context>
    <name>varnel::design</name>
    <message>
        <source>&amp;Copy</source>
        <translation>Cop&amp;ier</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Tout sélectionner</translation>
    </message>
    <message>
        <source>Colour code</source>
        <translation>Code couleur</translation>
    </message>
    <message>
        <source>Copy as CSS &amp;Hex</source>
        <translation>Copier en CSS &amp;hexadécimal</translation>
    </message>
    <message>
        <source>Copy as CSS &amp;rgb()</source>
        <translation>Copier en CSS &amp;rgb()</translation>
    </message>
    <message>
        <source>&amp;Paste Colour</source>
        <translation>Co&amp;ller la couleur</translation>
    </message>
    <message>
        <source>Pick from &amp;Screen</source>
        <translation>&amp;Prélever à l&apos;écran</translation>
    </message>
    <message>
        <source>Colour code. Contrast %1 with white, %2 with black</source>
        <translation>Code couleur. Contraste %1 avec le blanc, %2 avec le noir</translation>
    </message>
    <message>
        <source>Colour code, named %3 in CSS. Contrast %1 with white, %2 with black</source>
        <translation>Code couleur, nommé %3 en CSS. Contraste %1 avec le blanc, %2 avec le noir</translation>
    </message>
    <message>
        <source>Copy as CSS hs&amp;l()</source>
        <translation>Copier en CSS h&amp;sl()</translation>
    </message>
    <message>
        <source>Copy as CSS &amp;oklch()</source>
        <translation>Copier en CSS o&amp;klch()</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rouge</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Vert</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Bleu</translation>
    </message>
    <message>
        <source>Takes a whole number from 0 to 255</source>
        <translation>Accepte un nombre entier de 0 à 255</translation>
    </message>
    <message>
        <source>Colour under the pointer</source>
        <translation>Couleur sous le pointeur</translation>
    </message>
    <message>
        <source>Picked %1</source>
        <translation>Couleur %1 prélevée</translation>
    </message>
    <message>
        <source>Pick cancelled</source>
        <translation>Prélèvement annulé</translation>
    </message>
    <message>
        <source>Another program holds the pointer; nothing was picked</source>
        <translation>Un autre programme tient le pointeur ; rien n&apos;a été prélevé</translation>
    </message>
</context>
</TS>
