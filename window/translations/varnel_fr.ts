<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>QFileDialog</name>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>Le fichier %1 existe déjà
Voulez-vous l&apos;écraser ?</translation>
    </message>
</context>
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
        <source>Usage: varnel [--help | --version | COLOUR | --pick [--copy] [--format=code|hex|rgb|hsl|oklch]]</source>
        <translation>Utilisation : varnel [--help | --version | COULEUR | --pick [--copy] [--format=code|hex|rgb|hsl|oklch]]</translation>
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
    <message>
        <source>--contrast COLOUR COLOUR opens no window: it prints the two colours&apos; WCAG 2
contrast ratio, cut to two decimals (4.47:1), then on a line of its own
WCAG 2&apos;s verdict for text, in English (such as &quot;AA for large text only&quot;).
Status 0, or 2 when a text is no colour.
</source>
        <translation>--contrast COULEUR COULEUR n&apos;ouvre aucune fenêtre : il écrit le rapport de
contraste WCAG 2 des deux couleurs, tronqué à deux décimales (4.47:1), puis,
sur une ligne à part, le verdict de WCAG 2 pour le texte, en anglais (par
exemple « AA for large text only »). État 0, ou 2 si un texte n&apos;est pas une
couleur.
</translation>
    </message>
    <message>
        <source>--recent prints the recent colours, newest first, and --palette the palette,
one a line in a --format as for --pick; --palette --format=gpl, ase, css or
txt prints the palette as that file. Status 1 when they cannot be read.
</source>
        <translation>--recent écrit les couleurs récentes, la plus récente en premier, et
--palette la palette, une par ligne dans un --format comme pour --pick ;
--palette --format=gpl, ase, css ou txt écrit la palette sous la forme de ce
fichier. État 1 si elles ne peuvent pas être lues.
</translation>
    </message>
    <message>
        <source>--copy, with --pick, puts the colour on the clipboard too, in the same form,
and a part of varnel with no window keeps it there until another program
copies. Status 3 where no program without a window can hold the clipboard
(Wayland), 4 when it cannot be put there; the colour is printed all the same.
</source>
        <translation>--copy, avec --pick, place aussi la couleur dans le presse-papiers, au même
format, et une partie de varnel sans fenêtre l&apos;y garde jusqu&apos;à ce qu&apos;un
autre programme copie. État 3 là où aucun programme sans fenêtre ne peut
garder le presse-papiers (Wayland), 4 si elle ne peut pas y être placée ;
la couleur est affichée malgré tout.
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
    <message>
        <source>Rece&amp;nt Colours</source>
        <translation>&amp;Couleurs récentes</translation>
    </message>
    <message>
        <source>Pal&amp;ette</source>
        <translation>Pal&amp;ette</translation>
    </message>
    <message>
        <source>&amp;Add to Palette</source>
        <translation>&amp;Ajouter à la palette</translation>
    </message>
    <message>
        <source>E&amp;xport Palette…</source>
        <translation>E&amp;xporter la palette…</translation>
    </message>
    <message>
        <source>&amp;Import Palette…</source>
        <translation>I&amp;mporter la palette…</translation>
    </message>
    <message>
        <source>&amp;Clear Recent Colours</source>
        <translation>&amp;Effacer les couleurs récentes</translation>
    </message>
    <message>
        <source>&amp;Remove from Palette</source>
        <translation>&amp;Retirer de la palette</translation>
    </message>
    <message>
        <source>The kept colours could not be read; the old file is %1</source>
        <translation>Les couleurs conservées n&apos;ont pas pu être lues ; l&apos;ancien fichier est %1</translation>
    </message>
    <message>
        <source>Colours are kept for this session only: %1 cannot be written</source>
        <translation>Les couleurs ne sont conservées que pour cette session : impossible d&apos;écrire dans %1</translation>
    </message>
    <message>
        <source>The palette is full: it holds 10,000 colours</source>
        <translation>La palette est pleine : elle contient 10 000 couleurs</translation>
    </message>
    <message>
        <source>Export Palette</source>
        <translation>Exporter la palette</translation>
    </message>
    <message>
        <source>Import Palette</source>
        <translation>Importer la palette</translation>
    </message>
    <message>
        <source>GIMP palette</source>
        <translation>Palette GIMP</translation>
    </message>
    <message>
        <source>Adobe Swatch Exchange</source>
        <translation>Adobe Swatch Exchange</translation>
    </message>
    <message>
        <source>CSS custom properties</source>
        <translation>Propriétés personnalisées CSS</translation>
    </message>
    <message>
        <source>Plain text, one colour a line</source>
        <translation>Texte brut, une couleur par ligne</translation>
    </message>
    <message>
        <source>%1 was not imported: %2</source>
        <translation>%1 n&apos;a pas été importé : %2</translation>
    </message>
    <message>
        <source>the file is larger than 1 MB</source>
        <translation>le fichier dépasse 1 Mo</translation>
    </message>
    <message>
        <source>the file holds more than 10,000 colours</source>
        <translation>le fichier contient plus de 10 000 couleurs</translation>
    </message>
    <message>
        <source>line %1: a GIMP palette starts with &quot;GIMP Palette&quot;</source>
        <translation>ligne %1 : une palette GIMP commence par « GIMP Palette »</translation>
    </message>
    <message>
        <source>line %1: &quot;%2&quot; is no colour</source>
        <translation>ligne %1 : « %2 » n&apos;est pas une couleur</translation>
    </message>
    <message>
        <source>line %1: a comment that is never closed</source>
        <translation>ligne %1 : un commentaire qui n&apos;est jamais fermé</translation>
    </message>
    <message>
        <source>byte %1: an ASE file starts with &quot;ASEF&quot;</source>
        <translation>octet %1 : un fichier ASE commence par « ASEF »</translation>
    </message>
    <message>
        <source>byte %1: version %2; only version 1 is read</source>
        <translation>octet %1 : version %2 ; seule la version 1 est lue</translation>
    </message>
    <message>
        <source>byte %1: %2 blocks cannot fit in the file</source>
        <translation>octet %1 : %2 blocs ne peuvent pas tenir dans le fichier</translation>
    </message>
    <message>
        <source>byte %1: the file ends inside a block</source>
        <translation>octet %1 : le fichier se termine au milieu d&apos;un bloc</translation>
    </message>
    <message>
        <source>byte %1: a block longer than the rest of the file</source>
        <translation>octet %1 : un bloc plus long que le reste du fichier</translation>
    </message>
    <message>
        <source>byte %1: a colour entry longer than its block</source>
        <translation>octet %1 : une entrée de couleur plus longue que son bloc</translation>
    </message>
    <message>
        <source>byte %1: a %2 colour; only RGB colours are read</source>
        <translation>octet %1 : une couleur %2 ; seules les couleurs RVB sont lues</translation>
    </message>
    <message>
        <source>byte %1: a colour model that is unknown</source>
        <translation>octet %1 : un modèle de couleur inconnu</translation>
    </message>
    <message>
        <source>byte %1: an RGB value outside 0 to 1</source>
        <translation>octet %1 : une valeur RVB en dehors de 0 à 1</translation>
    </message>
    <message>
        <source>byte %1: bytes after the last block</source>
        <translation>octet %1 : des octets après le dernier bloc</translation>
    </message>
    <message>
        <source>%1 could not be written: %2</source>
        <translation>Impossible d&apos;écrire %1 : %2</translation>
    </message>
    <message>
        <source>its name ends in none of .gpl, .ase, .css, .txt</source>
        <translation>son nom ne se termine pas par .gpl, .ase, .css ou .txt</translation>
    </message>
    <message>
        <source>%1. Contrast %2 with the reference %3: %4</source>
        <translation>%1. Contraste %2 avec la référence %3 : %4</translation>
    </message>
    <message>
        <source>AAA</source>
        <translation>AAA</translation>
    </message>
    <message>
        <source>AA, and AAA for large text</source>
        <translation>AA, et AAA pour les grands caractères</translation>
    </message>
    <message>
        <source>AA for large text only</source>
        <translation>AA pour les grands caractères seulement</translation>
    </message>
    <message>
        <source>fails AA</source>
        <translation>non conforme à AA</translation>
    </message>
    <message>
        <source>%1 by %1 average, %2</source>
        <translation>Moyenne sur %1 par %1, %2</translation>
    </message>
    <message>
        <source>Type red, green and blue, each 0 to 255. Right-click or long-press the code for its menu.</source>
        <translation>Saisissez le rouge, le vert et le bleu, chacun de 0 à 255. Un clic droit ou un appui long sur le code ouvre son menu.</translation>
    </message>
    <message>
        <source>Se&amp;t as Reference</source>
        <translation>&amp;Définir comme référence</translation>
    </message>
    <message>
        <source>Clear Re&amp;ference</source>
        <translation>E&amp;ffacer la référence</translation>
    </message>
</context>
</TS>
