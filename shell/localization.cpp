// The localisation table. Rows are in id order, columns in language order
// (English, Spanish, Norwegian, French). Spaces at the ends of a text are part of
// it: callers append numbers directly, and some captions pick their font by length.
#include "shell/localization.h"

#include <array>

namespace {

using Row = std::array<std::string_view, k_language_count>;

// Text id n sits at index n - 1, and the numbers in the row comments are labels that the compiler
// does not check. Callers compute ids, so a row inserted in the middle would shift the texts after
// it: world 3, level 2 is 72 + 5 * 2 + 1 = 83, and the title for finishing world 4 is 10 + 4 = 14.
// Add new texts at the end and raise k_text_count with them. Line breaks are part of the texts and
// set by hand for each language, so a translation has to be broken to fit its own place on screen.
constexpr std::array<Row, k_text_count> k_texts = {{
    // Tutorial hints
    /*   1 */ {"Welcome to Super Brixo's World!\nWe will start with a short tutorial.",
               "¡Bienvenido al mundo de Super Brixo!\nEmpezaremos con un pequeño tutorial.",
               "Velkommen til Super Brixos Verden!\nVi starter med en kort opplæring.",
               "Bienvenue dans le Monde de Super Brixo !\nNous allons commencer par un petit tutoriel."},
    /*   2 */ {"Press A to jump,\nmaintain it \nto jump higher",
               "Pulsa A para saltar,\nmantenlo \npara saltar más alto",
               "Trykk A for å hoppe,\nhold den inne \nfor å hoppe høyere",
               "Appuyez sur A pour sauter,\nmaintenez-le \npour sauter plus haut"},
    /*   3 */ {"Press space to jump,\nmaintain it \nto jump higher",
               "Pulsa espacio para saltar,\nmantenlo \npara saltar más alto",
               "Trykk mellomrom for å hoppe,\nhold den inne \nfor å hoppe høyere",
               "Appuyez sur espace pour sauter,\nmaintenez-la \npour sauter plus haut"},
    /*   4 */ {"Hit blocks jumping against them!",
               "¡Golpea los bloques saltando contra ellos!",
               "Slå blokkene ved å hoppe mot dem!",
               "Frappez les blocs en sautant contre eux !"},
    /*   5 */ {"Some bigger cliffs,\nrequire a double\njump, try it!",
               "Algunos precipicios grandes\nrequieren un doble\nsalto, ¡pruébalo!",
               "Noen større stup\nkrever dobbelthopp,\nprøv det!",
               "Certaines grandes falaises\nexigent un double\nsaut, essayez !"},
    /*   6 */ {"This one is\na little bit\nharder, double jump!",
               "Este es\nun poco más\ndifícil, ¡doble salto!",
               "Denne er\net lite grann\nvanskeligere, dobbelthopp!",
               "Celui-ci est\nun peu plus\ndifficile, double saut !"},
    /*   7 */ {"If a cliff is\ntoo big, wait\nfor moving platforms",
               "Si un precipicio es\ndemasiado grande, espera\nlas plataformas móviles",
               "Hvis et stup er\nfor stort, vent\npå bevegelige plattformer",
               "Si une falaise est\ntrop grande, attendez\nles plateformes mobiles"},
    /*   8 */ {"Your first enemy!\nShoot him or\njump on him!",
               "¡Tu primer enemigo!\n¡Dispárale o\nsalta sobre él!",
               "Din første fiende!\nSkyt ham eller\nhopp på ham!",
               "Votre premier ennemi !\nTirez-lui dessus ou\nsautez-lui dessus !"},

    // End-screen titles: 10 + world for a finished world
    /*   9 */ {"Level completed!", "¡Nivel completado!", "Nivå fullført!", "Niveau terminé !"},
    /*  10 */ {"Tutorial done!", "¡Tutorial completado!", "Opplæring fullført!", "Tutoriel terminé !"},
    /*  11 */ {"World 1 complete", "Mundo 1 completado", "Verden 1 fullført", "Monde 1 terminé"},
    /*  12 */ {"World 2 complete", "Mundo 2 completado", "Verden 2 fullført", "Monde 2 terminé"},
    /*  13 */ {"World 3 complete", "Mundo 3 completado", "Verden 3 fullført", "Monde 3 terminé"},
    /*  14 */ {"World 4 complete", "Mundo 4 completado", "Verden 4 fullført", "Monde 4 terminé"},
    /*  15 */ {"World 5 complete", "Mundo 5 completado", "Verden 5 fullført", "Monde 5 terminé"},
    /*  16 */ {"World 6 complete", "Mundo 6 completado", "Verden 6 fullført", "Monde 6 terminé"},

    // End-screen labels and buttons; 21 longer than 9 characters is drawn smaller
    /*  17 */ {"Score: ", "Puntuación: ", "Resultat: ", "Score : "},
    /*  18 */ {"Coins: ", "Monedas: ", "Mynter: ", "Pièces : "},
    /*  19 */ {"Level failed!", "¡Nivel fallido!", "Nivå mislyktes!", "Niveau échoué !"},
    /*  20 */ {"2x coins!", "¡2x monedas!", "2x mynter!", "2x pièces !"},
    /*  21 */ {"Revive!", "¡Revive!", "Gjenopplive", "Ranimer!"},

    // Dialog box: accept label, then the default title and lines (the review prompt)
    /*  22 */ {"Accept!", "¡Aceptar!", "Godta!", "Accepter !"},
    /*  23 */ {"Enjoying Super Brixo?", "¿Te gusta Super Brixo?", "Liker du Super Brixo?",
               "Vous aimez Super Brixo ?"},
    /*  24 */ {"If you are enjoying the", "Si te está gustando el", "Hvis du liker", "Si vous aimez le"},
    /*  25 */ {"game, please consider", "juego, por favor considera", "spillet, vennligst vurder",
               "jeu, pensez à nous"},
    /*  26 */ {"leaving a review :)", "dejar una reseña :)", "å skrive en anmeldelse :)", "laisser un avis :)"},
    /*  27 */ {"It really helps\nus improving\nour games!",
               "¡Nos ayuda mucho\na mejorar\nnuestros juegos!",
               "Det hjelper oss\nvirkelig å forbedre\nspillene våre!",
               "Cela nous aide\nvraiment à améliorer\nnos jeux !"},

    // Coin and video dialogs; the dialog box compares titles with 28 and third lines with 33
    /*  28 */ {"Not enough coins", "Monedas insuficientes", "Ikke nok mynter", "Pas assez de pièces"},
    /*  29 */ {"Would you like", "¿Te gustaría", "Har du lyst", "Aimeriez-vous"},
    /*  30 */ {"to buy more", "comprar más", "å kjøpe flere", "acheter plus de"},
    /*  31 */ {"coins?", "monedas?", "mynter?", "pièces ?"},
    /*  32 */ {"to watch a video", "ver un vídeo", "å se en video", "regarder une vidéo"},
    /*  33 */ {"for 250 coins?", "por 250 monedas?", "for 250 mynter?", "pour 250 pièces ?"},
    /*  34 */ {"Rewarded Video", "Vídeo con premio", "Belønningsvideo", "Vidéo récompensée"},
    /*  35 */ {"Sorry, we have no rewarded", "Lo sentimos, no hay vídeos", "Beklager, vi har ingen",
               "Désolé, nous n'avons aucune"},
    /*  36 */ {"videos available, please", "con premio disponibles,", "belønningsvideoer, vennligst",
               "vidéo récompensée, veuillez"},
    /*  37 */ {"try again later :)", "inténtalo más tarde :)", "prøv igjen senere :)", "réessayer plus tard :)"},

    // Dialog buttons
    /*  38 */ {"Sure!", "¡Claro!", "Gjerne!", "Bien sûr !"},
    /*  39 */ {"Not now", "Ahora no", "Ikke nå", "Plus tard"},

    // Shop tabs; longer than 7 characters takes the smaller font
    /*  40 */ {"Hats", "Gorros", "Hatter", "Chapeaux"},
    /*  41 */ {"suits", "Trajes", " drakter", "costumes"},
    /*  42 */ {"skills", "skills", "skills", "skills"},
    /*  43 */ {"powers", " poderes", " krefter", " pouvoir"},

    // Level map and world menus
    /*  44 */ {"Level select", "Elegir nivel", "Velg nivå", "Choix du niveau"},
    /*  45 */ {"World select", "Elegir mundo", "Velg verden", "Choix du monde"},
    /*  46 */ {"GO!", "¡VAMOS!", "KJØR!", "ALLEZ !"},
    /*  47 */ {"Locked", "Bloqueado", "Låst", "Verrouillé"},

    // HUD labels, followed directly by their number
    /*  48 */ {"Score:", "Puntuación:", "Resultat:", "Score :"},
    /*  49 */ {"Coins:", "Monedas:", "Mynter:", "Pièces :"},
    /*  50 */ {"Lives: ", "Vidas: ", "Liv: ", "Vies : "},
    /*  51 */ {"Highscore: ", "Highscore: ", "Høy\npoengsum: ", "Meilleur\nscore : "},

    // Title and rotate prompts
    /*  52 */ {"Press Anywhere To Start!", "¡Pulsa donde quieras para empezar!",
               "Trykk hvor som helst for å starte!", "Appuyez n'importe où pour commencer !"},
    /*  53 */ {"Please Rotate\nyour device", "Por favor, gira\ntu dispositivo", "Vennligst roter\nenheten din",
               "Veuillez tourner\nvotre appareil"},

    // Main menu buttons
    /*  54 */ {"Classic", "Clásico", "Klassisk", "Classique"},
    /*  55 */ {"Levels", "Niveles", "Nivåer", "Niveaux"},
    /*  56 */ {"Shop", "Tienda", "Butikk", "Boutique"},

    // Shop section switch (57 + frame) and catalogue buy button (59 + frame)
    /*  57 */ {"Skills", "Skills", "Skills", "Skills"},
    /*  58 */ {"Costumes", " Trajes ", "Kostymer", "Costumes"},
    /*  59 */ {"Buy", "Comprar", "Kjøpe", "Acheter"},
    /*  60 */ {"Equip", "Equipar", "Utruste", "Équiper"},
    /*  61 */ {"Equipped", "Equipado", "Utstyrt", "Équipé"},

    // Pause menu
    /*  62 */ {"Pause", "Pausa", "Pause", "Pause"},
    /*  63 */ {"resume", "continuar", "fortsett", "reprendre"},
    /*  64 */ {"restart", "reiniciar", "omstart", "recommencer"},
    /*  65 */ {"controls", "controles", "kontroller", "commandes"},
    /*  66 */ {"exit", "salir", "avslutt", "quitter"},

    // Level names: 66 + tutorial, then 72 + 5 (world - 1) + (level - 1)
    /*  67 */ {"Tutorial - Level 1", "Tutorial - Nivel 1", "Opplæring - Nivå 1", "Tutoriel - Niveau 1"},
    /*  68 */ {"Tutorial - Level 2", "Tutorial - Nivel 2", "Opplæring - Nivå 2", "Tutoriel - Niveau 2"},
    /*  69 */ {"Tutorial - Level 3", "Tutorial - Nivel 3", "Opplæring - Nivå 3", "Tutoriel - Niveau 3"},
    /*  70 */ {"Tutorial - Level 4", "Tutorial - Nivel 4", "Opplæring - Nivå 4", "Tutoriel - Niveau 4"},
    /*  71 */ {"Tutorial - Level 5", "Tutorial - Nivel 5", "Opplæring - Nivå 5", "Tutoriel - Niveau 5"},
    /*  72 */ {"World 1 - Level 1", "Mundo 1 - Nivel 1", "Verden 1 - Nivå 1", "Monde 1 - Niveau 1"},
    /*  73 */ {"World 1 - Level 2", "Mundo 1 - Nivel 2", "Verden 1 - Nivå 2", "Monde 1 - Niveau 2"},
    /*  74 */ {"World 1 - Level 3", "Mundo 1 - Nivel 3", "Verden 1 - Nivå 3", "Monde 1 - Niveau 3"},
    /*  75 */ {"World 1 - Level 4", "Mundo 1 - Nivel 4", "Verden 1 - Nivå 4", "Monde 1 - Niveau 4"},
    /*  76 */ {"World 1 - Level 5", "Mundo 1 - Nivel 5", "Verden 1 - Nivå 5", "Monde 1 - Niveau 5"},
    /*  77 */ {"World 2 - Level 1", "Mundo 2 - Nivel 1", "Verden 2 - Nivå 1", "Monde 2 - Niveau 1"},
    /*  78 */ {"World 2 - Level 2", "Mundo 2 - Nivel 2", "Verden 2 - Nivå 2", "Monde 2 - Niveau 2"},
    /*  79 */ {"World 2 - Level 3", "Mundo 2 - Nivel 3", "Verden 2 - Nivå 3", "Monde 2 - Niveau 3"},
    /*  80 */ {"World 2 - Level 4", "Mundo 2 - Nivel 4", "Verden 2 - Nivå 4", "Monde 2 - Niveau 4"},
    /*  81 */ {"World 2 - Level 5", "Mundo 2 - Nivel 5", "Verden 2 - Nivå 5", "Monde 2 - Niveau 5"},
    /*  82 */ {"World 3 - Level 1", "Mundo 3 - Nivel 1", "Verden 3 - Nivå 1", "Monde 3 - Niveau 1"},
    /*  83 */ {"World 3 - Level 2", "Mundo 3 - Nivel 2", "Verden 3 - Nivå 2", "Monde 3 - Niveau 2"},
    /*  84 */ {"World 3 - Level 3", "Mundo 3 - Nivel 3", "Verden 3 - Nivå 3", "Monde 3 - Niveau 3"},
    /*  85 */ {"World 3 - Level 4", "Mundo 3 - Nivel 4", "Verden 3 - Nivå 4", "Monde 3 - Niveau 4"},
    /*  86 */ {"World 3 - Level 5", "Mundo 3 - Nivel 5", "Verden 3 - Nivå 5", "Monde 3 - Niveau 5"},
    /*  87 */ {"World 4 - Level 1", "Mundo 4 - Nivel 1", "Verden 4 - Nivå 1", "Monde 4 - Niveau 1"},
    /*  88 */ {"World 4 - Level 2", "Mundo 4 - Nivel 2", "Verden 4 - Nivå 2", "Monde 4 - Niveau 2"},
    /*  89 */ {"World 4 - Level 3", "Mundo 4 - Nivel 3", "Verden 4 - Nivå 3", "Monde 4 - Niveau 3"},
    /*  90 */ {"World 4 - Level 4", "Mundo 4 - Nivel 4", "Verden 4 - Nivå 4", "Monde 4 - Niveau 4"},
    /*  91 */ {"World 4 - Level 5", "Mundo 4 - Nivel 5", "Verden 4 - Nivå 5", "Monde 4 - Niveau 5"},
    /*  92 */ {"World 5 - Level 1", "Mundo 5 - Nivel 1", "Verden 5 - Nivå 1", "Monde 5 - Niveau 1"},
    /*  93 */ {"World 5 - Level 2", "Mundo 5 - Nivel 2", "Verden 5 - Nivå 2", "Monde 5 - Niveau 2"},
    /*  94 */ {"World 5 - Level 3", "Mundo 5 - Nivel 3", "Verden 5 - Nivå 3", "Monde 5 - Niveau 3"},
    /*  95 */ {"World 5 - Level 4", "Mundo 5 - Nivel 4", "Verden 5 - Nivå 4", "Monde 5 - Niveau 4"},
    /*  96 */ {"World 5 - Level 5", "Mundo 5 - Nivel 5", "Verden 5 - Nivå 5", "Monde 5 - Niveau 5"},
    /*  97 */ {"World 6 - Level 1", "Mundo 6 - Nivel 1", "Verden 6 - Nivå 1", "Monde 6 - Niveau 1"},
    /*  98 */ {"World 6 - Level 2", "Mundo 6 - Nivel 2", "Verden 6 - Nivå 2", "Monde 6 - Niveau 2"},
    /*  99 */ {"World 6 - Level 3", "Mundo 6 - Nivel 3", "Verden 6 - Nivå 3", "Monde 6 - Niveau 3"},
    /* 100 */ {"World 6 - Level 4", "Mundo 6 - Nivel 4", "Verden 6 - Nivå 4", "Monde 6 - Niveau 4"},
    /* 101 */ {"World 6 - Level 5", "Mundo 6 - Nivel 5", "Verden 6 - Nivå 5", "Monde 6 - Niveau 5"},

    // Not enough stars: a title the dialog box compares
    /* 102 */ {"Not enough stars", "Estrellas insuficientes", "Ikke nok stjerner", "Pas assez d'étoiles"},

    // Skill upgrade confirmation: 104, skill line, 106 + price + 107, bubble
    /* 103 */ {"Confirm purchase", "Confirmar compra", "Bekreft kjøp", "Confirmer l'achat"},
    /* 104 */ {"Do you want to", "¿Quieres", "Ønsker du å", "Voulez-vous"},
    /* 105 */ {"upgrade jump skill", "mejorar tu salto", "oppgradere hoppet", "améliorer le saut"},
    /* 106 */ {"for ", "por ", "til ", "pour "},
    /* 107 */ {" stars?", " estrellas?", " stjerner?", " des étoiles ?"},
    /* 108 */ {"Jump to\nthe moon!", "¡Salta hasta\nla luna!", "Hopp til\nmånen!", "Sautez jusqu'à\nla lune !"},
    /* 109 */ {"upgrade run skill", "mejorar tu carrera", "oppgradere farten", "améliorer la course"},
    /* 110 */ {"Be as\nfast as\nlightning!!", "¡Sé tan\nrápido como\nun rayo!!", "Bli like\nrask som\nlynet!!",
               "Soyez aussi\nrapide que\nl'éclair !!"},
    /* 111 */ {"upgrade fire skill", "mejorar tu poder de fuego", "oppgradere ildkraften", "améliorer le tir"},
    /* 112 */ {"Increase\nyour powers\ndamage!", "¡Aumenta\nel daño de\ntus poderes!", "Øk skaden\ntil kreftene\ndine!",
               "Augmentez\nles dégâts de\nvos pouvoirs !"},

    // Short of stars
    /* 113 */ {"Do you want", "¿Quieres", "Ønsker du", "Voulez-vous"},
    /* 114 */ {"to buy more", "comprar más", "å kjøpe flere", "en acheter plus"},
    /* 115 */ {"with coins?", "con monedas?", "med mynter?", "avec des pièces ?"},
    /* 116 */ {"to watch a video", "ver un vídeo", "å se en video", "regarder une vidéo"},
    /* 117 */ {"for 1 star?", "por 1 estrella?", "for 1 stjerne?", "pour 1 étoile ?"},

    // Item purchase confirmation: 104, item line, price + 119, bubble
    /* 118 */ {"buy this hat for", "comprar este gorro por", "kjøpe denne hatten for", "acheter ce chapeau pour"},
    /* 119 */ {" coins?", " monedas?", " mynter?", " pièces ?"},
    /* 120 */ {"Great choice!", "¡Gran elección!", "Godt valg!", "Excellent choix !"},
    /* 121 */ {"Santa Claus is\ncoming, to town!\nHO HO HO!",
               "¡Santa Claus\nllega a la ciudad!\n¡JO JO JO!",
               "Julenissen\nkommer til byen!\nHO HO HO!",
               "Le Père Noël\narrive en ville !\nHO HO HO !"},
    /* 122 */ {"Great choice!\nHO HO HO!", "¡Gran elección!\n¡JO JO JO!", "Godt valg!\nHO HO HO!",
               "Excellent choix !\nHO HO HO !"},
    /* 123 */ {"buy this power for", "comprar este poder por", "kjøpe denne kraften for", "acheter ce pouvoir pour"},
    /* 124 */ {"buy this suit for", "comprar este traje por", "kjøpe denne drakten for", "acheter ce costume pour"},

    // Shop tutorial: title, then three lines per stage
    /* 125 */ {"Shop Tutorial", "Tutorial de la tienda", "Butikkopplæring", "Tutoriel de la boutique"},
    /* 126 */ {"Great job completing the", "¡Buen trabajo al completar el", "Bra jobbet med å fullføre",
               "Bravo d'avoir terminé le"},
    /* 127 */ {"tutorial! Time to upgrade", "tutorial! Es hora de mejorar", "opplæringen! Oppgrader",
               "tutoriel ! Améliorez vos"},
    /* 128 */ {"your skills, go to shop.", "tus habilidades, ve a la tienda.", "ferdighetene, gå til butikken.",
               "compétences à la boutique."},
    /* 129 */ {"Here, you can buy hats,", "Aquí puedes comprar gorros,", "Her kan du kjøpe hatter,",
               "Ici, achetez des chapeaux,"},
    /* 130 */ {"suits, powers and skills.", "trajes, poderes y habilidades.", "drakter, krefter og ferdigheter.",
               "costumes, pouvoirs, compétences."},
    // The skills page's button reads "Skills" in every language, so the hint names it so.
    /* 131 */ {"Let's go to skills!", "¡Vamos a Skills!", "La oss gå til Skills!", "Allons dans Skills !"},
    /* 132 */ {"Jump higher, run faster", "¡Salta más alto, corre más", "Hopp høyere, løp raskere",
               "Sautez plus haut, courez plus"},
    /* 133 */ {"and increase your fire", "rápido y aumenta el daño de", "og øk skaden til skuddene",
               "vite et augmentez les dégâts"},
    /* 134 */ {"damage using stars!", "tu disparo con estrellas!", "dine med stjerner!", "de vos tirs avec les étoiles !"},

    // World button title and shop skill-row labels (the shop finds a row by its label)
    /* 135 */ {"WORLD", "MUNDO", "VERDEN", "MONDE"},
    /* 136 */ {"JUMP", "SALTO", "HOPPE", "SAUT"},
    /* 137 */ {"RUN", "CORRER", "FART", "COURSE"},
    /* 138 */ {"FIRE", "PODER", "MAKT", "TIR"},

    // Close-game question
    /* 139 */ {"Would you like to close Super Brixo?", "¿Quieres cerrar Super Brixo?", "Vil du lukke Super Brixo?",
               "Voulez-vous fermer Super Brixo ?"},
    /* 140 */ {"Yes", "Sí", "Ja", "Oui"},
    /* 141 */ {"No", "No", "Nei", "Non"},
}};

// Walks the table while compiling, so it costs nothing when the game runs. It is needed because an
// aggregate with too few initialisers still compiles: the rows or columns left out become empty
// string views, which this finds. Too many initialisers are already a compile error.
constexpr bool every_cell_filled() {
    for (const Row& row : k_texts)
        for (std::string_view text : row)
            if (text.empty()) return false;
    return true;
}
// Stops the build when k_text_count is raised without a new row, or when a row lacks a language.
// It cannot notice texts in the wrong order, a language in the wrong column or a text made of
// spaces only, so those need checking by eye. Lookups rely on it too: since no cell is empty, an
// empty result from localized_text means that the id or the language was out of range.
static_assert(every_cell_filled(), "every text of every language must be present");

}  // namespace

// Hands out a reference to the one language setting, and global::language is bound to that same
// int, so a write through either name is seen by both. Nothing is checked on writing; a column
// outside the table is caught at lookup, where it gives no text.
int& game_language() {
    // A static inside the function is ready at its first call, even when that call comes from the
    // initialiser of a global in another source file, as it does for global::language. A plain
    // global with a run-time initialiser would have no such guarantee of order between files.
    // Column 0 matches the value reset_game_globals puts back.
    static int language = 0;
    return language;
}

// Returns an owned string, so callers can append to it directly: text 106, a price of 20 and text
// 107 join in English as "for 20 stars?", with the spaces coming from the table. An unknown id or
// language gives an empty string instead of failing. Use localization() where the caller has to
// tell a missing text apart.
std::string localized_text(int id) { return std::string(localization(id).value_or("")); }

// Looks the text up in the language set at the time of the call. A language change therefore shows
// at the next lookup, while a text that a caller fetched earlier and kept stays in the old
// language until it is fetched again.
std::optional<std::string_view> localization(int id) {
    return localization(id, game_language());
}

// The lookup that the other two forms end in, so its range check covers them all. It reads no
// shared state, which lets a caller ask for a language other than the current one. The view it
// returns points at a string literal in the table, so it stays valid for the whole run and nobody
// has to free it.
std::optional<std::string_view> localization(int id, int language) {
    // Ids start at 1 and languages at 0, hence the different bounds. Id 0, id 142 and language 4
    // all give nullopt, as does a negative value of either. The check must come before the
    // indexing below, because operator[] on std::array does no checking of its own.
    if (id < 1 || id > k_text_count || language < 0 || language >= k_language_count) return std::nullopt;
    // Takes the 1 off the id to reach its row: id 56 in language 1 reads row 55, column 1, which
    // is "Tienda".
    return k_texts[id - 1][language];
}

// Counts characters rather than bytes, because accented letters take two bytes in UTF-8 and size()
// would make such captions look longer than they are: "Équiper" has 7 characters in 8 bytes.
// Spaces and line breaks count as well. That matters for captions sized by length: " poderes"
// counts 8 with its leading space and so passes the limit of 7 for the shop tabs, while "poderes"
// alone would not. A letter written as a base letter plus a combining accent would count as two.
std::size_t text_length(std::string_view text) {
    std::size_t count = 0;
    // The top two bits tell the bytes apart: a continuation byte has the form 10xxxxxx, so masking
    // with 0xC0 leaves 0x80. For "É", stored as C3 89, the first byte leaves 0xC0 and is counted,
    // and the second leaves 0x80 and is skipped. Plain ASCII leaves 0x00 or 0x40, so it counts
    // once per byte.
    for (char c : text)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++count;  // skip UTF-8 continuation bytes
    // An empty text gives 0, since the loop body never runs.
    return count;
}
