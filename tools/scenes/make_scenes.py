#!/usr/bin/env python3
"""Writes the game's scenes and the data they use (templates, state machines, clips, banks) from the
tables below and the pictures and hiding spots under content/.

    python3 tools/scenes/make_scenes.py            # rewrite content/Scenes, Templates, Controllers, ...

Same input, same files. The act pictures, characters, items and collectibles come from the picture tool
(content/Source); each act's hiding spots from content/Source/Acts/<Story>/Act<N>.spots.json, in picture
pixels (origin top left, y down)."""

import json
import math
import pathlib
import re
import functools
import struct
import zlib
import sys
import uuid

ROOT = pathlib.Path(__file__).resolve().parents[2]
CONTENT = ROOT / "content"
PIXELS_PER_UNIT = 100

# Story name (no digit 2 or 3: the victory reads the next scene's name), title, character, the sky colour
# behind the picture, and for each act the three unique items and four collectibles it asks for. An act whose
# things are not all drawn yet (a list left empty, a picture not made) borrows its story's first act's.
STORIES = [
    # ---- The Forest ----
    ("Forest", "The Forest", "Fox", "#bfe7fa", [
        (["Lantern", "HoneyPot", "Kite"], ["Acorn", "Mushroom", "Feather", "Ladybird"]),
        (["Scarf", "PaperBoat", "Magnifier"], ["Pinecone", "Mouse", "Caterpillar", "Butterfly"]),
        (["PicnicBasket", "Drum", "Birdhouse"], ["Marshmallow", "Burger", "Watermelon", "Bee"]),
    ]),

    # ---- The Seaside ----
    ("Seaside", "The Seaside", "Crab", "#aee3f5", [
        (["Bucket", "BeachBall", "Bottle"], ["Shell", "Starfish", "Fish", "IceCream"]),
        (["Anchor", "SailorHat", "Binoculars"], ["Fries", "Octopus", "Bell", "Pufferfish"]),
        (["TreasureChest", "Snorkel", "FishingNet"], ["Seahorse", "Jellyfish", "Oyster", "Turtle"]),
    ]),

    # ---- The Farm ----
    ("Farm", "The Farm", "Piglet", "#cdebf7", [
        (["WateringCan", "Boot", "Pinwheel"], ["Egg", "Apple", "Carrot", "Corn"]),
        (["StrawHat", "Teapot", "Horseshoe"], ["Cherries", "Strawberry", "Snail", "HoneyJar"]),
        (["Tractor", "MilkCan", "Cowbell"], ["Pumpkin", "Radish", "PeaPod", "Tomato"]),
    ]),

    # ---- The City ----
    ("City", "The City", "Cat", "#c9def0", [
        (["Balloon", "Umbrella", "IceCream"], ["Donut", "Letter", "Taxi", "Key"]),
        (["Teddy", "Skateboard", "Camera"], ["Coin", "Mitten", "Lollipop", "Cupcake"]),
        (["Guitar", "Radio", "Backpack"], ["Pizza", "Pretzel", "Sunglasses", "PaperPlane"]),
    ]),

    # ---- The Night Sky ----
    ("NightSky", "The Night Sky", "Owl", "#1d2a5a", [
        (["Rocket", "Telescope", "Mug"], ["Star", "Firefly", "Planet", "Gem"]),
        (["Teddy", "AlarmClock", "Nightcap"], ["Frog", "Cookie", "Sock", "Duck"]),
        (["Backpack", "Flashlight", "Book"], ["Bat", "Cupcake", "Crown", "Candy"]),
    ]),
]
ACTS = 3

# ---- Texts ----

# The languages of the translation table, by the platform's names, and each text in them, in this order.
LANGUAGES = ["English", "French", "Spanish", "German", "Arabic", "Hebrew", "ChineseSimplified"]
STORY_TITLES = {
    "Forest": ["The Forest", "La forêt", "El bosque", "Der Wald", "الغابة", "היער", "森林"],
    "Seaside": ["The Seaside", "Le bord de mer", "La playa", "Am Meer", "شاطئ البحر", "שפת הים", "海边"],
    "Farm": ["The Farm", "La ferme", "La granja", "Der Bauernhof", "المزرعة", "החווה", "农场"],
    "City": ["The City", "La ville", "La ciudad", "Die Stadt", "المدينة", "העיר", "城市"],
    "NightSky": ["The Night Sky", "Le ciel étoilé", "El cielo nocturno", "Der Nachthimmel", "سماء الليل", "שמי הלילה", "夜空"],
}
# An act's number on its menu button, and the act's name in the title its intro shows.
ACT_NUMBERS = [[str(n)] * 4 + ["١٢٣"[n - 1]] + [str(n)] * 2 for n in range(1, ACTS + 1)]
ACT_NAMES = [[f"Act {n}", f"Acte {n}", f"Acto {n}", f"Akt {n}", f"الفصل {'١٢٣'[n - 1]}", f"מערכה {n}", f"第{n}幕"]
             for n in range(1, ACTS + 1)]
MENU_TEXTS = {
    # The game's name stays as it is in every language.
    "GameName": ["Nookfinder"] * len(LANGUAGES),
    "UnlockAll": ["Unlock All", "Tout débloquer", "Desbloquear todo", "Alles freischalten", "فتح الكل", "פתיחת הכול", "全部解锁"],
    "DeleteSave": ["Delete Save", "Supprimer la progression", "Borrar la partida", "Spielstand löschen", "حذف التقدّم", "מחיקת ההתקדמות",
                   "删除进度"],
    # The grown-ups' corner in the menu, behind the gate.
    "GrownUps": ["Grown-ups", "Adultes", "Adultos", "Eltern", "للكبار", "למבוגרים", "家长"],
}

# The pop-ups' texts (French keeps a no-break space before its ? and :).
POPUP_TEXTS = {
    "GateQuestion": [
        "For grown-ups: please enter your year of birth",
        "Pour les adultes : saisissez votre année de naissance",
        "Para adultos: introduce tu año de nacimiento",
        "Für Eltern: Bitte geben Sie Ihr Geburtsjahr ein",
        "للكبار: يُرجى إدخال سنة ميلادك",
        "למבוגרים: נא להזין את שנת הלידה שלכם",
        "家长专用：请输入您的出生年份",
    ],
    "GateNote": [
        "So that little ones do not change anything by accident.",
        "Pour que les petits ne modifient rien par accident.",
        "Para que los más pequeños no cambien nada por accidente.",
        "Damit die Kleinen nicht aus Versehen etwas verändern.",
        "حتى لا يغيّر الصغار شيئًا عن طريق الخطأ.",
        "כדי שהקטנים לא ישנו שום דבר בטעות.",
        "以免小朋友不小心更改任何内容。",
    ],
    "LeaveGame": [
        "Leave the game?",
        "Quitter le jeu ?",
        "¿Salir del juego?",
        "Spiel beenden?",
        "هل تريد مغادرة اللعبة؟",
        "לצאת מהמשחק?",
        "要退出游戏吗？",
    ],
    "RateMe": [
        "Do you enjoy Nookfinder? A rating on the store helps us a lot.",
        "Vous aimez Nookfinder ? Une note sur la boutique nous aide beaucoup.",
        "¿Te gusta Nookfinder? Una valoración en la tienda nos ayuda mucho.",
        "Gefällt Ihnen Nookfinder? Eine Bewertung im Store hilft uns sehr.",
        "هل تستمتع بلعبة Nookfinder؟ تقييمك في المتجر يساعدنا كثيرًا.",
        "נהנים מ־Nookfinder? דירוג בחנות עוזר לנו מאוד.",
        "喜欢 Nookfinder 吗？在应用商店给我们评分会对我们帮助很大。",
    ],
    "BackToMenu": [
        "Back to the menu?",
        "Retour au menu ?",
        "¿Volver al menú?",
        "Zurück zum Menü?",
        "العودة إلى القائمة؟",
        "לחזור לתפריט?",
        "要返回菜单吗？",
    ],
    # What the gate's answer opens, under its question.
    "GateErase": ["To erase the progress", "Pour supprimer la progression", "Para borrar la partida",
                  "Um den Spielstand zu löschen", "لحذف التقدّم", "כדי למחוק את ההתקדמות", "用于删除进度"],
    "GateStore": ["To open the store page", "Pour ouvrir la page de la boutique", "Para abrir la página de la tienda",
                  "Um die Store-Seite zu öffnen", "لفتح صفحة المتجر", "כדי לפתוח את דף החנות", "用于打开应用商店页面"],
    "GateMail": ["To write to us", "Pour nous écrire", "Para escribirnos", "Um uns zu schreiben", "لمراسلتنا",
                 "כדי לכתוב לנו", "用于给我们写信"],
    "GateGrownUps": ["To open the grown-ups' pages", "Pour ouvrir les pages pour les adultes",
                     "Para abrir las páginas para adultos", "Um die Seiten für Eltern zu öffnen", "لفتح صفحات الكبار",
                     "כדי לפתוח את הדפים למבוגרים", "用于打开家长页面"],
    "GateLink": ["To open a web page", "Pour ouvrir une page web", "Para abrir una página web", "Um eine Webseite zu öffnen",
                 "لفتح صفحة ويب", "כדי לפתוח דף אינטרנט", "用于打开网页"],
}


# The grown-ups' information pages: the tabs' labels, each page's text, the mail button and the sound
# switches. Left-aligned page texts run and align right to left in Arabic and Hebrew.
INFO_TEXTS = {
    "AboutTab": ["About", "À propos", "Acerca de", "Info", "حول اللعبة", "אודות", "关于"],
    "PrivacyTab": ["Privacy", "Confidentialité", "Privacidad", "Datenschutz", "الخصوصية", "פרטיות", "隐私"],
    "ContactTab": ["Contact", "Contact", "Contacto", "Kontakt", "اتصل بنا", "צרו קשר", "联系我们"],
    "SoundTab": ["Sound", "Son", "Sonido", "Ton", "الصوت", "שמע", "声音"],
    "About": [
        "Nookfinder is a hide-and-seek picture game for young children: five stories of three acts, each a large "
        "scene to pan with a finger, where a friend, three treasures and four collections hide in new places every "
        "time.\n\nCredits\nPictures, sounds and code: the Nookfinder team.\nFonts: DejaVu Sans, WenQuanYi Micro Hei."
        "\nBuilt with SDL, OpenAL, libcurl and FFmpeg.",
        "Nookfinder est un jeu de cache-cache en images pour les jeunes enfants\u00a0: cinq histoires de trois actes, "
        "chacun une grande scène à faire glisser du doigt, où un ami, trois trésors et quatre collections se cachent "
        "à chaque partie à de nouveaux endroits.\n\nCrédits\nImages, sons et code\u00a0: l’équipe Nookfinder.\n"
        "Polices\u00a0: DejaVu Sans, WenQuanYi Micro Hei.\nRéalisé avec SDL, OpenAL, libcurl et FFmpeg.",
        "Nookfinder es un juego de escondite con imágenes para niños pequeños: cinco historias de tres actos, cada "
        "uno una gran escena que se recorre con el dedo, donde un amigo, tres tesoros y cuatro colecciones se "
        "esconden cada vez en lugares nuevos.\n\nCréditos\nImágenes, sonidos y código: el equipo de Nookfinder.\n"
        "Fuentes: DejaVu Sans, WenQuanYi Micro Hei.\nHecho con SDL, OpenAL, libcurl y FFmpeg.",
        "Nookfinder ist ein Versteckspiel in Bildern für kleine Kinder: fünf Geschichten mit je drei Akten, jeder "
        "eine große Szene zum Verschieben mit dem Finger, in der sich ein Freund, drei Schätze und vier Sammlungen "
        "jedes Mal an neuen Stellen verstecken.\n\nMitwirkende\nBilder, Töne und Code: das Nookfinder-Team.\n"
        "Schriften: DejaVu Sans, WenQuanYi Micro Hei.\nErstellt mit SDL, OpenAL, libcurl und FFmpeg.",
        "لعبة Nookfinder لعبة الغمّيضة بالصور للأطفال الصغار: خمس قصص من ثلاثة فصول، كل فصل مشهد كبير يُحرَّك "
        "بالإصبع، يختبئ فيه صديق وثلاثة كنوز وأربع مجموعات في أماكن جديدة في كل مرة.\n\nشكر وتقدير\n"
        "الصور والأصوات والبرمجة: فريق Nookfinder.\nالخطوط: DejaVu Sans و WenQuanYi Micro Hei.\n"
        "صُنعت باستخدام SDL و OpenAL و libcurl و FFmpeg.",
        "המשחק Nookfinder הוא משחק מחבואים בתמונות לילדים צעירים: חמישה סיפורים בני שלוש מערכות, כל מערכה "
        "תמונה גדולה שמזיזים באצבע, ובה מתחבאים חבר, שלושה אוצרות וארבעה אוספים במקומות חדשים בכל פעם.\n\n"
        "קרדיטים\nתמונות, צלילים וקוד: צוות Nookfinder.\nגופנים: DejaVu Sans, WenQuanYi Micro Hei.\n"
        "נבנה בעזרת SDL, OpenAL, libcurl ו־FFmpeg.",
        "Nookfinder 是一款为幼儿设计的捉迷藏图画游戏：五个故事，每个故事三幕，每一幕都是一幅用手指拖动的大画面，"
        "一位朋友、三件宝物和四组收集品每次都藏在新的地方。\n\n制作人员\n图画、声音和代码：Nookfinder 团队。\n"
        "字体：DejaVu Sans、WenQuanYi Micro Hei。\n使用 SDL、OpenAL、libcurl 和 FFmpeg 制作。",
    ],
    "Privacy": [
        "What the game keeps on this device: the progress file (which acts are open and won) and its settings (the "
        "music and sound switches, the rating reminder's counters). Deleting the progress in the menu "
        "erases the progress file.\n\nThe game sends nothing: no account, no advertising, no tracking, no "
        "statistics. It opens a web page, the store or your mail program only after the grown-ups' question.",
        "Ce que le jeu garde sur cet appareil\u00a0: le fichier de progression (les actes ouverts et gagnés) et ses "
        "réglages (les interrupteurs de la musique et des sons, les compteurs du rappel de notation). "
        "Supprimer la progression dans le menu efface le fichier de progression.\n\nLe jeu n’envoie rien\u00a0: ni "
        "compte, ni publicité, ni pistage, ni statistiques. Il n’ouvre une page web, la boutique ou votre "
        "messagerie qu’après la question pour les adultes.",
        "Lo que el juego guarda en este dispositivo: el archivo de progreso (qué actos están abiertos y ganados) y "
        "sus ajustes (los interruptores de música y sonidos, los contadores del recordatorio de "
        "valoración). Borrar la partida en el menú elimina el archivo de progreso.\n\nEl juego no envía nada: ni "
        "cuenta, ni publicidad, ni seguimiento, ni estadísticas. Solo abre una página web, la tienda o tu correo "
        "después de la pregunta para adultos.",
        "Was das Spiel auf diesem Gerät speichert: die Fortschrittsdatei (welche Akte offen und gewonnen sind) und "
        "seine Einstellungen (die Schalter für Musik und Töne, die Zähler der Bewertungserinnerung). "
        "„Spielstand löschen“ im Menü löscht die Fortschrittsdatei.\n\nDas Spiel sendet nichts: kein Konto, "
        "keine Werbung, kein Tracking, keine Statistiken. Eine Webseite, den Store oder Ihr Mailprogramm öffnet "
        "es erst nach der Frage für Eltern.",
        "ما تحفظه اللعبة على هذا الجهاز: ملف التقدّم (الفصول المفتوحة والفصول التي فزت بها) وإعداداتها (مفتاحا "
        "الموسيقى والأصوات، وعدّادات تذكير التقييم). حذف التقدّم من القائمة يمسح ملف التقدّم.\n\n"
        "اللعبة لا ترسل شيئًا: لا حساب ولا إعلانات ولا تتبّع ولا إحصاءات. ولا تفتح صفحة ويب أو المتجر أو "
        "برنامج البريد إلا بعد سؤال الكبار.",
        "מה שהמשחק שומר במכשיר הזה: קובץ ההתקדמות (אילו מערכות פתוחות והושלמו) וההגדרות שלו (מתגי "
        "המוזיקה והצלילים, מוני תזכורת הדירוג). מחיקת ההתקדמות בתפריט מוחקת את קובץ ההתקדמות.\n\n"
        "המשחק לא שולח דבר: אין חשבון, אין פרסומות, אין מעקב ואין סטטיסטיקות. הוא פותח דף אינטרנט, את החנות "
        "או את תוכנת הדואר רק אחרי השאלה למבוגרים.",
        "游戏在本设备上保存的内容：进度文件（哪些幕已打开、已完成）和设置（音乐和音效开关、评分提醒的计数）。"
        "在菜单中删除进度会清除进度文件。\n\n游戏不发送任何信息：没有账号、没有广告、没有跟踪、没有统计。"
        "只有在回答家长的问题之后，它才会打开网页、应用商店或您的邮件程序。",
    ],
    "Contact": [
        "A question, an idea, something that does not work? Write to us: the button below opens your mail program "
        "with the device's model and system already filled in.",
        "Une question, une idée, quelque chose qui ne marche pas\u00a0? Écrivez-nous\u00a0: le bouton ci-dessous ouvre "
        "votre messagerie avec le modèle de l’appareil et son système déjà remplis.",
        "¿Una pregunta, una idea, algo que no funciona? Escríbenos: el botón de abajo abre tu correo con el modelo "
        "del dispositivo y su sistema ya escritos.",
        "Eine Frage, eine Idee, etwas funktioniert nicht? Schreiben Sie uns: Der Knopf unten öffnet Ihr "
        "Mailprogramm, Gerätemodell und System sind schon eingetragen.",
        "سؤال أو فكرة أو شيء لا يعمل؟ راسلنا: الزر أدناه يفتح برنامج البريد وفيه طراز الجهاز ونظامه مكتوبان مسبقًا.",
        "שאלה, רעיון, משהו שלא עובד? כתבו לנו: הכפתור למטה פותח את תוכנת הדואר, ודגם המכשיר ומערכת ההפעלה "
        "כבר ממולאים בה.",
        "有问题、有想法，或者有什么不好用？给我们写信吧：点下面的按钮会打开您的邮件程序，设备型号和系统已经填好。",
    ],
    "Sound": [
        "Music and sounds: tap a switch to turn it off or on. The game remembers your choice.",
        "Musique et sons\u00a0: touchez un interrupteur pour l’éteindre ou l’allumer. Le jeu retient votre choix.",
        "Música y sonidos: toca un interruptor para apagarlo o encenderlo. El juego recuerda tu elección.",
        "Musik und Töne: Tippen Sie auf einen Schalter, um ihn aus- oder einzuschalten. Das Spiel merkt sich "
        "Ihre Wahl.",
        "الموسيقى والأصوات: المس مفتاحًا لإيقافه أو تشغيله. تتذكّر اللعبة اختيارك.",
        "מוזיקה וצלילים: הקישו על מתג כדי לכבות או להדליק אותו. המשחק זוכר את הבחירה שלכם.",
        "音乐和音效：点一下开关就能关闭或打开。游戏会记住您的选择。",
    ],
    "WriteToUs": ["Write to us", "Nous écrire", "Escríbenos", "Schreiben Sie uns", "راسلنا", "כתבו לנו", "给我们写信"],
    "Music": ["Music", "Musique", "Música", "Musik", "الموسيقى", "מוזיקה", "音乐"],
    "Sounds": ["Sounds", "Sons", "Sonidos", "Töne", "الأصوات", "צלילים", "音效"],
    # The first line of the mail the contact button writes, above the device's facts.
    "MailInstruction": [
        "[Write your message above this line]",
        "[Écrivez votre message au-dessus de cette ligne]",
        "[Escribe tu mensaje encima de esta línea]",
        "[Schreiben Sie Ihre Nachricht über dieser Zeile]",
        "[اكتب رسالتك فوق هذا السطر]",
        "[כתבו את ההודעה מעל השורה הזו]",
        "[请在此行上方写下您的留言]",
    ],
}


def act_title(story_name, act):
    """The intro's title of an act in every language: the story's title and the act's name."""
    return [f"{title} · {name}" for title, name in zip(STORY_TITLES[story_name], ACT_NAMES[act - 1])]


def translation_table():
    """Categories of (entry name, texts), in the table's order; the scenes refer to them by position."""
    return [
        ("Menu", list(MENU_TEXTS.items())),
        ("Stories", list(STORY_TITLES.items())),
        ("ActNumbers", [(f"Act{n}", texts) for n, texts in enumerate(ACT_NUMBERS, 1)]),
        ("ActTitles", [(f"{story[0]}{act}", act_title(story[0], act)) for story in STORIES for act in range(1, ACTS + 1)]),
        ("PopUps", list(POPUP_TEXTS.items())),
        ("Info", list(INFO_TEXTS.items())),
    ]


def stable_id(*names):
    """A GUID that stays the same from one run of this script to the next."""
    return str(uuid.uuid5(uuid.NAMESPACE_URL, "nookfinder:translations/" + "/".join(names)))


def translations_asset():
    categories = []
    for category, entries in translation_table():
        for name, texts in entries:
            assert len(texts) == len(LANGUAGES), f"{category}/{name} has {len(texts)} texts"
        categories.append({"id": {"name": category, "id": stable_id(category)}, "name": category,
                           "entries": [{"id": {"name": name, "id": stable_id(category, name)}, "name": name, "texts": texts}
                                       for name, texts in entries]})
    write("Resources/Translations/TranslationsAsset.json", {"type": "TranslationAsset", "langs": LANGUAGES,
                                                           "categories": categories})


def localized_data(category, entry):
    """A reference to an entry of the table by its ids, for components that send a text (the mail)."""
    return {"_reference": {"asset": "Resources/Translations/TranslationsAsset.json"},
            "_category": {"name": category, "id": stable_id(category)},
            "_entry": {"name": entry, "id": stable_id(category, entry)}}


def localised(category, entry):
    """A Translation that shows the entry of the table in the active language."""
    table = translation_table()
    position = [name for name, _ in table].index(category)
    names = [name for name, _ in table[position][1]]
    return {"type": "Translation", "category": position, "catName": category, "entry": names.index(entry), "entName": entry}


COLLECTIONS = ["primary", "secondary", "tertiary", "quaternary"]
SOUNDS = {"chimes": ["CollectionChime1", "CollectionChime2", "CollectionChime3", "CollectionChime4"],
          "collectionDone": "CollectionDone", "objectDone": "ObjectDone", "click": "MenuClick", "locked": "Locked",
          "victory": "Victory", "miss": "Miss", "hintShown": "HintShown", "hintTapped": "HintTapped"}
# Each story's friend answers its finding with its own voice (Sounds/Friends/<Friend>Giggle.wav), from this bank.
FRIEND_SOUNDS = "Banks/FriendSounds.json"


def use_content(root):
    """Makes the builders read and write the content folder at `root` instead (a test's own content)."""
    global CONTENT
    CONTENT = pathlib.Path(root)


def write(path, data):
    target = CONTENT / path
    target.parent.mkdir(parents=True, exist_ok=True)
    target.write_text(json.dumps(data, indent=1, ensure_ascii=False) + "\n", encoding="utf-8")


def asset(path):
    return {"asset": path}


# Every sound effect plays through this mixer group, which the grown-ups' sound switch mutes; the music
# does not (it has its own switch).
SOUND_EFFECTS_GROUP = "Audio/SoundEffects.json"


def sound_source(clip=None, **fields):
    """The audio source of a sound effect (a clip under Sounds/, or none for a pooled emitter)."""
    source = {"type": "AudioSource"}
    if clip is not None:
        source["clip"] = asset(f"Sounds/{clip}.wav")
    return dict(source, **fields, outputAudioMixerGroup=asset(SOUND_EFFECTS_GROUP))


def sound_length(path):
    """Seconds of a 16-bit mono WAV made by our tool (its data follows a 44-byte header)."""
    data = (CONTENT / path).read_bytes()
    rate = struct.unpack("<I", data[24:28])[0]
    return round((len(data) - 44) / 2 / rate, 3)


@functools.cache
def png_opaque(path):
    """The opaque pixels (alpha >= 128) of an RGBA picture made by our tool: a row of booleans per line."""
    data = (CONTENT / path).read_bytes()
    width, height = struct.unpack(">II", data[16:24])
    chunks, at = [], 8
    while at < len(data):
        length, kind = struct.unpack(">I4s", data[at:at + 8])
        if kind == b"IDAT":
            chunks.append(data[at + 8:at + 8 + length])
        at += 12 + length
    raw, stride, rows, previous = zlib.decompress(b"".join(chunks)), width * 4, [], bytearray(width * 4)
    for y in range(height):
        kind, line = raw[y * (stride + 1)], bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            left = line[i - 4] if i >= 4 else 0
            up, corner = previous[i], previous[i - 4] if i >= 4 else 0
            if kind == 1:
                line[i] = (line[i] + left) & 255
            elif kind == 2:
                line[i] = (line[i] + up) & 255
            elif kind == 3:
                line[i] = (line[i] + (left + up) // 2) & 255
            elif kind == 4:
                guess = left + up - corner
                pa, pb, pc = abs(guess - left), abs(guess - up), abs(guess - corner)
                line[i] = (line[i] + (left if pa <= pb and pa <= pc else up if pb <= pc else corner)) & 255
        rows.append([line[x * 4 + 3] >= 128 for x in range(width)])
        previous = line
    return rows


def picture_size(path):
    """Width and height of a PNG (from its header) or a JPEG (from its frame marker)."""
    data = (CONTENT / path).read_bytes()
    if data.startswith(b"\x89PNG"):
        return struct.unpack(">II", data[16:24])
    at = 2
    while at + 9 < len(data):
        marker, length = data[at + 1], struct.unpack(">H", data[at + 2:at + 4])[0]
        if marker in (0xC0, 0xC1, 0xC2):
            height, width = struct.unpack(">HH", data[at + 5:at + 9])
            return width, height
        at += 2 + length
    raise ValueError(f"{path}: no picture size found")


def fitting_scaler(reference):
    """A canvas laid out at `reference` that grows its units rather than cut what it holds: in portrait, on a
    4:3 tablet or a long phone, everything laid out for the reference stays on screen at one scale."""
    return {"type": "CanvasScaler", "uiScaleMode": "ScaleWithScreenSize", "referenceResolution": reference,
            "screenMatchMode": "Expand"}


def rect(**layout):
    return {"type": "RectTransform", **layout}


def image(sprite=None, color=None, raycast=False, **extra):
    component = {"type": "Image", "raycastTarget": raycast, **extra}
    if sprite:
        component["sprite"] = asset(sprite)
    if color:
        component["color"] = color
    return component


def picture_or(path, color, **extra):
    """The picture when it is made; until then a plain colour in its place."""
    if (CONTENT / path).exists():
        return image(path, **extra)
    print(f"make_scenes: {path} is not made yet; a plain colour stands in", file=sys.stderr)
    return image(color=color, **extra)


FACE_COLORS = {"Locked": [0.7, 0.7, 0.72, 1], "Available": [0.45, 0.75, 0.95, 1], "Won": [0.98, 0.8, 0.25, 1]}


def sprite_renderer(sprite, layer="Default", order=0, color=None):
    component = {"type": "SpriteRenderer", "sprite": asset(sprite), "sortingLayerName": layer, "sortingOrder": order}
    if color:
        component["color"] = color
    return component


def call(target, component, method, argument=None):
    entry = {"target": target, "component": component, "method": method}
    if argument is not None:
        entry["argument"] = argument
    return entry


def clip(path, length, curves=(), events=(), loop=False):
    data = {"type": "AnimationClip", "length": length, "curves": list(curves)}
    if events:
        data["events"] = list(events)
    if loop:
        data["loop"] = True
    write(path, data)
    return asset(path)


def curve(path, prop, keys):
    return {"path": path, "property": prop, "curve": {"keys": [{"time": t, "value": v} for t, v in keys]}}


def pop(path, length, peak=1.3):
    return [curve(path, f"localScale.{axis}", [(0, 1), (length / 2, peak), (length, 1)]) for axis in "xy"]


# ---- Pictures and spots ----

def made(story_name, folder, names):
    return all((CONTENT / "Pictures" / story_name / folder / f"{name}.png").exists() for name in names)


@functools.cache
def act_art(story_name, act):
    """The story whose pictures the act shows, and the act's character, items and collectibles. An act whose
    own things are not all made yet borrows its story's first act's; a first act not made, the forest's."""
    _, _, character, _, acts = next(story for story in STORIES if story[0] == story_name)
    items, collectibles = acts[act - 1]
    if (len(items) == 3 and len(collectibles) == 4 and made(story_name, "Character", [character])
            and made(story_name, "Items", items) and made(story_name, "Collectibles", collectibles)):
        return story_name, character, items, collectibles
    if act > 1:
        print(f"make_scenes: {story_name} act {act} has no things of its own yet; it borrows act 1's", file=sys.stderr)
        return act_art(story_name, 1)
    print(f"make_scenes: {story_name} has no complete art yet; it borrows the forest's", file=sys.stderr)
    return act_art(STORIES[0][0], 1)


def eye_centres(art_story, character):
    """The pixel centres of the character's eye whites, from the note of its description."""
    source = CONTENT / "Source" / "Pictures" / art_story / "Character" / f"{character}.picture.json"
    note = json.loads(source.read_text()).get("note", "") if source.exists() else ""
    found = [(int(x), int(y)) for x, y in re.findall(r"\((\d+),\s*(\d+)\)", note)]
    return found[:2]


def opaque_picture(stem):
    """An opaque picture's path: its JPEG (several times faster to decode than a PNG) where the content
    tool makes one, else its PNG."""
    jpeg = f"{stem}.jpg"
    return jpeg if (CONTENT / jpeg).exists() else f"{stem}.png"


def act_picture(story_name, act):
    """The act's picture, its story and act; the forest's first while the act has none of its own."""
    for story, number in ((story_name, act), ("Forest", 1)):
        path = opaque_picture(f"Pictures/{story}/Act{number}")
        if (CONTENT / path).exists():
            if (story, number) != (story_name, act):
                print(f"make_scenes: {story_name} act {act} has no picture yet; it borrows the forest's first",
                      file=sys.stderr)
            return path, story, number
    sys.exit("make_scenes: the forest's first act has no picture")


def spots_of(story_name, act, size):
    path = CONTENT / "Source" / "Acts" / story_name / f"Act{act}.spots.json"
    if path.exists():
        return json.loads(path.read_text())
    # A spread of spots over the lower two thirds, until the act's own are drawn.
    width, height = size
    grid = [(int(width * (0.1 + 0.8 * (i % 7) / 6)), int(height * (0.42 + 0.45 * (i // 7) / 3))) for i in range(28)]
    spots = {"character": grid[0:3], "unique": grid[3:9]}
    for index, name in enumerate(COLLECTIONS):
        spots[name] = grid[9 + index * 4:13 + index * 4]
    return spots


# The act is authored for a 1280×720 screen at the camera's default zoom: this many screen pixels a unit.
SCREEN_PIXELS_PER_UNIT = 720 / 10
# A child's fingertip: every thing to find answers a tap this many screen pixels from its centre, a touch
# area 1.5 cm across on a 10-inch tablet.
TOUCH_REACH = 45
# How far the view may be dragged past its limits before it springs back, in units; the limits stand this
# far inside the picture, so that the spring never shows what lies beyond it.
ELASTIC_MARGIN = 0.5
# What the act's HUD covers, in screen pixels from the bottom left: the tab bar on the right, the hint icon
# in the bottom-left corner.
TAB_BAR_WIDTH = 134
HINT_CORNER = 145
def reachable(point, size, room):
    """Whether the camera can bring the spot out from under the HUD: at its limits the view stops short of
    the picture's edges by the elastic margin, so spots too near the right edge stay under the tabs and
    those too near the bottom-left corner under the hint icon. `room` is half the largest thing that hides
    on the spot, in picture pixels."""
    edge = ELASTIC_MARGIN * PIXELS_PER_UNIT
    to_screen = PIXELS_PER_UNIT / SCREEN_PIXELS_PER_UNIT
    under_tabs = point[0] > size[0] - edge - TAB_BAR_WIDTH * to_screen - room
    corner = edge + HINT_CORNER * to_screen + room
    under_hint = point[0] < corner and point[1] > size[1] - corner
    return not under_tabs and not under_hint


def world(point, size):
    width, height = size
    return [round((point[0] - width / 2) / PIXELS_PER_UNIT, 3), round((height / 2 - point[1]) / PIXELS_PER_UNIT, 3), 0]


# ---- State machines shared by every act ----

def controller(path, parameters, states, default, any_state=()):
    layer = {"name": "Base Layer", "defaultState": default, "states": states}
    if any_state:
        layer["anyStateTransitions"] = list(any_state)
    write(path, {"type": "AnimatorController",
                 "parameters": [{"name": p, "type": "Trigger"} for p in parameters], "layers": [layer]})
    return asset(path)


def on(trigger, destination, duration=0):
    return {"destinationState": destination, "conditions": [{"mode": "If", "parameter": trigger}], "duration": duration}


def after(destination):
    return {"destinationState": destination, "hasExitTime": True, "exitTime": 1}


def shared_act_machines():
    machines = {}
    # A found thing pops; its events find it at once and send it flying when the pop is over.
    found = clip("Clips/Act/ItemFound.json", 0.6, pop("Body/Image", 0.6, 1.45),
                 [{"time": 0, "functionName": "ActionOnTouch"}, {"time": 0.6, "functionName": "TravelToFingernail"}])
    machines["item"] = controller("Controllers/Act/ItemFind.json", ["Find"],
                                  [{"name": "Hidden", "transitions": [on("Find", "Found")]}, {"name": "Found", "clip": found}], "Hidden")
    character = clip("Clips/Act/CharacterFound.json", 0.5,
                     [curve("Body/CircleWinCharacter/Ring", "active", [(0, 1)])] + pop("Body/Image", 0.5, 1.25),
                     [{"time": 0, "functionName": "ActionOnTouch"}])
    machines["character"] = controller("Controllers/Act/CharacterFind.json", ["Find"],
                                       [{"name": "Hidden", "transitions": [on("Find", "Found")]}, {"name": "Found", "clip": character}], "Hidden")
    add = clip("Clips/Act/TabAdd.json", 0.3, pop("Body", 0.3, 1.2))
    validated = clip("Clips/Act/TabValidated.json", 0.4, [curve("Body/Check", "active", [(0, 1)])] + pop("Body", 0.4, 1.3))
    # A tapped tab wiggles, whether its thing is found or not.
    turns = curve("", "localEulerAngles.z", [(0, 0), (0.08, 9), (0.2, -8), (0.32, 6), (0.44, -3), (0.55, 0)])
    wiggle = clip("Clips/Act/TabWiggle.json", 0.55, [turns])
    wiggle_validated = clip("Clips/Act/TabWiggleValidated.json", 0.55, [turns, curve("Body/Check", "active", [(0, 1)])])
    machines["tab"] = controller("Controllers/Act/Tab.json", ["Add", "Validation", "Wiggle"], [
        {"name": "Idle", "transitions": [on("Add", "Add"), on("Validation", "Validated"), on("Wiggle", "Wiggle")]},
        {"name": "Add", "clip": add, "transitions": [after("Idle"), on("Validation", "Validated")]},
        {"name": "Wiggle", "clip": wiggle, "transitions": [after("Idle"), on("Add", "Add"), on("Validation", "Validated")]},
        {"name": "Validated", "clip": validated, "transitions": [on("Wiggle", "WiggleValidated")]},
        {"name": "WiggleValidated", "clip": wiggle_validated, "transitions": [after("Validated")]}], "Idle")
    # The found friend in its corner waves: a tilt to and fro and a little hop.
    wave = clip("Clips/Act/FriendWave.json", 0.9, [
        curve("", "localEulerAngles.z", [(0, 0), (0.15, 14), (0.35, -12), (0.55, 12), (0.75, -6), (0.9, 0)]),
        curve("", "localScale.y", [(0, 1), (0.2, 1.12), (0.45, 1), (0.9, 1)])])
    machines["wave"] = controller("Controllers/Act/FriendWave.json", ["Wave"], [
        {"name": "Still", "transitions": [on("Wave", "Wave")]},
        {"name": "Wave", "clip": wave, "transitions": [after("Still")]}], "Still")
    hidden = clip("Clips/Act/IconHidden.json", 0.1, [curve("", f"localScale.{a}", [(0, 0)]) for a in "xy"])
    # The icon pops up with a soft chime (its SoundEmitter's first sound), once each time it appears.
    appear = clip("Clips/Act/IconAppear.json", 0.3, [curve("", f"localScale.{a}", [(0, 0), (0.18, 1.25), (0.3, 1)]) for a in "xy"],
                  [{"time": 0, "functionName": "PlayAudioClipAtIndex", "intParameter": 0}])
    # The shown icon pulses and wiggles, so that a child's eye finds it.
    wiggle = [(0, 0), (0.1, 14), (0.2, -12), (0.3, 9), (0.4, -6), (0.5, 0), (1.4, 0)]
    shown = clip("Clips/Act/IconShown.json", 1.4, [curve("", f"localScale.{a}", [(0, 1), (0.25, 1.2), (0.5, 1), (1.4, 1)]) for a in "xy"] +
                 [curve("", "localEulerAngles.z", wiggle)], loop=True)
    # A "Show" while the icon is already up is taken at once, so that it cannot bring the icon back (and chime)
    # right after the "Hide" of the next find.
    machines["icon"] = controller("Controllers/Act/HintIcon.json", ["Show", "Hide"], [
        {"name": "Hidden", "clip": hidden, "transitions": [on("Show", "Appear")]},
        {"name": "Appear", "clip": appear, "transitions": [on("Hide", "Hidden"), on("Show", "Appear"), after("Shown")]},
        {"name": "Shown", "clip": shown, "transitions": [on("Hide", "Hidden"), on("Show", "Shown")]}], "Hidden")
    # Each friend celebrates through the outro in its own way.
    for friend, celebration in CELEBRATIONS.items():
        motion = clip(f"Clips/Act/Celebrations/{friend}.json", celebration["length"],
                      [curve("", prop, keys) for prop, keys in celebration["motion"].items()], loop=True)
        machines[f"celebration {friend}"] = controller(f"Controllers/Act/Celebrations/{friend}.json", [],
                                                       [{"name": celebration["name"], "clip": motion}], celebration["name"])
    closed = clip("Clips/Act/PointerClosed.json", 0.1, [curve("Arrow", "active", [(0, 0)])])
    # The arrow bobs, coming to rest with its tip on the thing twice a second.
    rest = pointer_rest(HINT_HEIGHT)
    bounce = [(t * 0.5, round(rest + (0.3 if t % 2 == 0 else 0), 3)) for t in range(9)]
    opened = clip("Clips/Act/PointerOpen.json", 4, [curve("Arrow", "active", [(0, 1)]), curve("Arrow", "localPosition.y", bounce)])
    machines["pointer"] = controller("Controllers/Act/HintPointer.json", ["Open", "Close"], [
        {"name": "Closed", "clip": closed, "transitions": [on("Open", "Open")]},
        {"name": "Open", "clip": opened, "transitions": [after("Closed"), on("Close", "Closed")]}], "Closed")
    screen = {}
    for name, start, end in [("Hidden", 0, 0), ("Closing", 0, 1), ("Covered", 1, 1), ("Opening", 1, 0)]:
        screen[name] = clip(f"Clips/Transition/{name}.json", 0.45, [curve("Cover", "color.a", [(0, start), (0.45, end)])])
    machines["screen"] = controller("Controllers/Transition/Screen.json", ["Close", "Open"], [
        {"name": "Hidden", "clip": screen["Hidden"], "transitions": [on("Close", "Closing")]},
        {"name": "Closing", "clip": screen["Closing"], "transitions": [after("Covered")]},
        {"name": "Covered", "clip": screen["Covered"], "transitions": [on("Open", "Opening")]},
        {"name": "Opening", "clip": screen["Opening"], "transitions": [after("Hidden")]}], "Hidden")
    return machines


def landings(times, length, squash=0.15):
    """The squash of a friend's landing at each of `times` (seconds of a clip of `length`), back to its shape
    0.15 s later: localScale keys for x (wider) and y (lower)."""
    x, y = [(0, 1)], [(0, 1)]
    for t in times:
        x += [(round(t - 0.01, 3), 1), (t, 1 + squash), (round(t + 0.15, 3), 1)]
        y += [(round(t - 0.01, 3), 1), (t, 1 - squash), (round(t + 0.15, 3), 1)]
    end = [(length, 1)] if x[-1][0] < length else []
    return {"localScale.x": x + end, "localScale.y": y + end}


def steps(count, length, low, high):
    """`count` even steps over `length` seconds that go from `low` to `high` and back at each step's middle."""
    keys = []
    for step in range(count):
        start = length * step / count
        keys += [(round(start, 3), low), (round(start + length / count / 2, 3), high)]
    return keys + [(length, low)]


def alternating(count, length, angle):
    """A rock to +angle and -angle in turn, `count` times over `length` seconds."""
    return [(round(length * i / count, 3), 0 if i % 2 == 0 else angle * (1 if i % 4 == 1 else -1)) for i in range(count + 1)]


# How each story's friend celebrates at the end of an act: its own motion (a looping clip of its picture in the
# outro, in units of its picture there), its cheer (Sounds/Friends/<Friend>Cheer.wav, when it appears and once
# more) and what it throws into the air (a particle system's own fields). Keys are (seconds, value).
CELEBRATIONS = {
    # The fox leaps from side to side in high arcs, leaning into each leap, squashed as it lands.
    "Fox": {"name": "Leap", "length": 2.0, "motion": {
        "localPosition.x": [(0, -0.6), (0.8, 0.6), (1.0, 0.6), (1.8, -0.6), (2.0, -0.6)],
        "localPosition.y": [(0, 0), (0.4, 0.75), (0.8, 0), (1.0, 0), (1.4, 0.75), (1.8, 0), (2.0, 0)],
        "localEulerAngles.z": [(0, 0), (0.15, -14), (0.6, 10), (0.8, 0), (1.0, 0), (1.15, 14), (1.6, -10), (1.8, 0), (2.0, 0)],
        **landings([0.8, 1.8], 2.0)},
     "flourish": {"startColor": [0.95, 0.55, 0.15, 1], "endColor": [0.75, 0.35, 0.1, 0], "acceleration": [0, -0.6, 0],
                  "startSpeed": 1.2, "startSize": 0.4, "rateOverTime": 12, "sprite": "SoftParticle"}},
    # The crab scuttles sideways and back in quick little steps, rocking on each, while bubbles rise.
    "Crab": {"name": "Sidestep", "length": 2.0, "motion": {
        "localPosition.x": [(round(0.25 * i, 2), [-0.5, -0.25, 0, 0.25, 0.5, 0.25, 0, -0.25, -0.5][i]) for i in range(9)],
        "localPosition.y": steps(8, 2.0, 0, 0.12),
        "localEulerAngles.z": alternating(16, 2.0, 8)},
     "flourish": {"startColor": [0.75, 0.93, 1, 0.9], "endColor": [0.9, 0.98, 1, 0], "acceleration": [0, 1.4, 0],
                  "startSpeed": 0.4, "startSize": 0.22, "endSizeMultiplier": 1.6, "rateOverTime": 9, "sprite": "SoftParticle"}},
    # The piglet bounces twice and then rolls over in a big happy hop.
    "Piglet": {"name": "Roll", "length": 2.4, "motion": {
        "localPosition.y": [(0, 0), (0.3, 0.4), (0.6, 0), (0.9, 0.4), (1.2, 0), (1.8, 0.8), (2.4, 0)],
        "localEulerAngles.z": [(0, 0), (1.3, 0), (2.3, -360), (2.4, -360)],
        **landings([0.6, 1.2, 2.4 - 0.15], 2.4)},
     "flourish": {"startColor": [1, 0.6, 0.75, 1], "endColor": [1, 0.8, 0.9, 0], "acceleration": [0, 0.8, 0],
                  "startSpeed": 0.8, "startSize": 0.3, "endSizeMultiplier": 1.4, "rateOverTime": 8, "sprite": "SoftParticle"}},
    # The cat stretches up tall, twirls round once and hops, among twinkles.
    "Cat": {"name": "Twirl", "length": 2.4, "motion": {
        "localScale.x": [(0, 1), (0.4, 0.9), (0.8, 1), (2.4, 1)],
        "localScale.y": [(0, 1), (0.4, 1.16), (0.8, 1), (2.4, 1)],
        "localEulerAngles.z": [(0, 0), (0.8, 0), (1.6, 360), (2.4, 360)],
        "localPosition.y": [(0, 0), (1.6, 0), (1.95, 0.45), (2.3, 0), (2.4, 0)],
        "localPosition.x": [(0, 0), (0.8, 0), (1.6, 0.25), (2.4, 0)]},
     "flourish": {"startColor": [1, 0.92, 0.45, 1], "endColor": [1, 1, 0.8, 0], "acceleration": [0, 0, 0],
                  "startSpeed": 1.0, "startSize": 0.28, "rateOverTime": 10, "sprite": "TouchSparkle"}},
    # The owl flaps its wings hard to fly up, hovers, and glides down swaying, under twinkling stars.
    "Owl": {"name": "Flutter", "length": 3.0, "motion": {
        "localPosition.y": [(0, 0), (1.2, 1.0), (1.8, 1.0), (3.0, 0)],
        "localPosition.x": [(0, 0), (1.2, 0), (2.1, 0.4), (3.0, 0)],
        "localScale.x": steps(9, 1.8, 1, 0.8) + [(3.0, 1)],
        "localEulerAngles.z": [(0, 0), (1.5, -6), (2.2, 6), (3.0, 0)]},
     "flourish": {"startColor": [1, 0.98, 0.75, 1], "endColor": [0.8, 0.85, 1, 0], "acceleration": [0, -0.1, 0],
                  "startSpeed": 0.5, "startSize": 0.3, "rateOverTime": 8, "sprite": "TouchSparkle"}},
}
# The outro's friend appears (and cheers) this long after the outro starts, and cheers again at the second time.
CHEERS = (0.3, 3.3)


def celebration_objects(friend, portrait, machines):
    """The outro's friend: its picture moving as it celebrates, its cheer, and what it throws into the air."""
    flourish = dict(CELEBRATIONS[friend]["flourish"])
    sprite = asset(f"Pictures/Common/{flourish.pop('sprite')}.png")
    return {"name": "Hero", "active": False, "transform": {"position": [0, 0, -3], "scale": [1.8, 1.8, 1]},
            "components": [sound_source(f"Friends/{friend}Cheer")],
            "children": [{"name": "Dancer", "components": [sprite_renderer(portrait, "First Plan", 20),
                                                           {"type": "Animator", "runtimeAnimatorController": machines[f"celebration {friend}"]}]},
                         {"name": "Flourish", "transform": {"position": [0, 0.4, 0.1]},
                          "components": [{"type": "ParticleSystem", "loop": True, "duration": 1, "startLifetime": 1.8,
                                          "maxParticles": 40, "shapeRadius": 1.5, **flourish, "sprite": sprite,
                                          "sortingLayerName": "First Plan", "sortingOrder": 21}]}]}


def common_templates(machines, popups):
    write("Templates/Common/TransitionScreen.json", {"object": {
        "name": "TransitionScreen", "transform": rect(),
        "components": [{"type": "Canvas", "sortingOrder": 30000},
                       {"type": "Animator", "runtimeAnimatorController": machines["screen"]},
                       {"type": "Transition", "delay": 0.6, "inTrigger": {"item": ".", "trigger": "Close"},
                        "outTrigger": {"item": ".", "trigger": "Open"}}],
        "children": [{"name": "Cover", "transform": rect(anchorMin=[0, 0], anchorMax=[1, 1], sizeDelta=[0, 0]),
                      "components": [image(color=[0.99, 0.93, 0.78, 0])]}]}})
    write("Templates/Common/Sparkle.json", {"object": {"name": "Sparkle", "components": [
        {"type": "ParticleSystem", "loop": False, "duration": 0.3, "startLifetime": 0.6, "startSpeed": 2.4, "startSize": 0.35,
         "endSizeMultiplier": 0.2, "startColor": [1, 0.95, 0.6, 1], "endColor": [1, 1, 1, 0], "burstCount": 10, "rateOverTime": 0,
         "maxParticles": 10, "sprite": asset("Pictures/Common/TouchSparkle.png")}]}})
    # A tap on nothing: a few pale puffs that grow and fade, unlike the find's golden sparkle.
    write("Templates/Common/Puff.json", {"object": {"name": "Puff", "components": [
        {"type": "ParticleSystem", "loop": False, "duration": 0.2, "startLifetime": 0.5, "startSpeed": 1.1, "startSize": 0.45,
         "endSizeMultiplier": 1.7, "startColor": [0.96, 0.97, 1, 0.75], "endColor": [1, 1, 1, 0], "burstCount": 7, "rateOverTime": 0,
         "maxParticles": 7, "sprite": asset("Pictures/Common/SoftParticle.png")}]}})
    write("Templates/Common/DevButton.json", {"object": {
        "name": "DevButton", "transform": rect(),
        "components": [image(color=[1, 1, 1, 0.85], raycast=True), {"type": "Button"}],
        "children": [{"name": "Label", "transform": rect(anchorMin=[0, 0], anchorMax=[1, 1], sizeDelta=[0, 0]),
                      "components": [{"type": "Text", "text": "Unlock All", "fontSize": 28, "color": [0.2, 0.2, 0.3, 1],
                                      "alignment": "MiddleCenter", "raycastTarget": False}, localised("Menu", "UnlockAll")]}]}})
    # The services every scene may ask for come up from here through the registry.
    write("Resources/AutoLoad/Services.json", {"type": "AutoLoad", "IsDefault": True,
                                               "resources": [asset("Templates/Common/TransitionScreen.json"), popups["gate"],
                                                             popups["exit"]]})
    write(SOUND_EFFECTS_GROUP, {"type": "SoundEffectsGroup", "volume": 0})
    write("Resources/AudioPool.json", {"object": {"name": "AudioPool", "components": [sound_source(playOnAwake=False)]}})
    write("Banks/ActSounds.json", {"type": "AudioClipBank", "audioClips": [
        asset(f"Sounds/{name}.wav") for name in SOUNDS["chimes"] + [SOUNDS["collectionDone"], SOUNDS["objectDone"], SOUNDS["miss"]]]})
    write(FRIEND_SOUNDS, {"type": "AudioClipBank", "audioClips": [asset(f"Sounds/Friends/{story[2]}Giggle.wav") for story in STORIES]})
    write("Banks/HintSounds.json", {"type": "ClipBank", "audioClips": [
        asset(f"Sounds/{SOUNDS[name]}.wav") for name in ("hintShown", "hintTapped")]})
    write("Banks/MenuSounds.json", {"type": "AudioClipBank", "audioClips": [
        asset(f"Sounds/{SOUNDS['click']}.wav"), asset(f"Sounds/{SOUNDS['locked']}.wav"), asset(f"Sounds/{SOUNDS['objectDone']}.wav")]})


def touchable(controller_asset, extra_components, collider):
    return [collider, {"type": "Animator", "runtimeAnimatorController": controller_asset},
            {"type": "InteractionController", "resources": [{"name": {"value": "find"}, "triggers": [{"item": ".", "trigger": "Find"}]}]},
            {"type": "OnTouch", "onPress": [{"controller": ".:InteractionController", "selectedValues": [{"selectedValue": "find"}]}]}] + extra_components


def shadow(width):
    return {"name": "Shadow", "transform": {"position": [0.05, -width * 0.42, 0.01], "scale": [width * 3.2, width * 0.9, 1]},
            "components": [sprite_renderer("Pictures/Common/SoftParticle.png", color=[0.1, 0.15, 0.05, 0.35])]}


# How much smaller than drawn the hidden things show, so that they hide among the picture's details. The
# character keeps its size: its pupils follow the finger by world offsets, which a scaled parent would stretch.
THING_SCALE = {"character": 1.0, "unique": 0.7, "collectible": 0.8}
# The hidden things draw at this order of their layer, the covers in front of their spots above them.
THING_ORDER = 1
COVER_ORDER = 5


# The share of its picture's width that a thing draws round its centre: the character's picture has room
# round it for the found ring.
DRAWN_SHARE = {"character": 0.42, "unique": 0.5, "collectible": 0.5}


def touch_radius(kind, picture):
    """The collider's radius in units: a little more than the thing draws, and a fingertip's reach at least."""
    drawn = picture_size(picture)[0] * DRAWN_SHARE[kind] * THING_SCALE[kind] / PIXELS_PER_UNIT
    return round(max(drawn * 1.1, TOUCH_REACH / SCREEN_PIXELS_PER_UNIT), 3)


def touch_area(key, templates):
    """The largest touch radius of the things that may hide on spots of this kind, in picture pixels."""
    kind = key if key in ("character", "unique") else "collectible"
    return max(touch_radius(kind, picture) for picture, _ in drawn_things(key, templates)) * PIXELS_PER_UNIT


# A thing's pivot stands in the middle of what peeks out of it: the row above which this share of its
# opaque pixels lie.
PEEK_SHARE = 0.15


@functools.cache
def pivot_of(picture, scale):
    """Where a thing's pivot stands in its picture (pixels from the top left): on the middle of the widest
    run of opaque pixels of the row above which PEEK_SHARE of what it draws lies, on the part that peeks
    out over its cover; for a flat thing, lower, so that its cover can hide half of it and still leave the
    pivot clear. The pivot is where its hotspot puts it, where its touch area is centred and where the
    hint's pointer tips."""
    rows = png_opaque(picture)
    total = sum(map(sum, rows))

    def row_at(share):
        seen = 0
        for y, row in enumerate(rows):
            seen += sum(row)
            if seen >= total * share:
                return y
        return len(rows) - 1

    y = max(row_at(PEEK_SHARE), min(row_at(COVER_HIDES) - int((PIVOT_CLEARANCE + PIVOT_MARGIN) / scale), row_at(0.4)))
    runs, start = [], None
    for x, opaque in enumerate(rows[y] + [False]):
        if opaque and start is None:
            start = x
        elif not opaque and start is not None:
            runs.append((x - start, start))
            start = None
    width, left = max(runs)
    return (left + width / 2, y + 0.5)


def peek_offset(picture, scale):
    """The picture's centre from the thing's pivot, in picture pixels as drawn (x right, y down)."""
    x, y = pivot_of(picture, scale)
    width, height = picture_size(picture)
    return ((width / 2 - x) * scale, (height / 2 - y) * scale)


def hidden_thing(name, controller_asset, script, collider, scale, offset, children):
    """A thing to find: a touch plays its find machine, whose clip's events tell the script; what it shows
    lies under its "Body", drawn at `scale` with its centre `offset` picture pixels from the pivot."""
    body = {"position": [round(offset[0] / PIXELS_PER_UNIT, 3), -round(offset[1] / PIXELS_PER_UNIT, 3), 0],
            "scale": [scale, scale, 1]}
    return {"object": {"name": name, "components": touchable(controller_asset, [script], collider),
                       "children": [{"name": "Body", "transform": body, "children": children}]}}


def thing_template(story, kind, name, machines):
    folder = "Items" if kind == "unique" else "Collectibles"
    picture = f"Pictures/{story}/{folder}/{name}.png"
    scale = THING_SCALE[kind]
    width = picture_size(picture)[0] / PIXELS_PER_UNIT * scale
    script = {"type": "UniqueObjectScript", "isUnique": kind == "unique", "delay_timerTraveltoThumbnail": 0.35,
              "imageSpriteRenderer": "Body/Image:SpriteRenderer"}
    write(f"Templates/{story}/{name}.json", hidden_thing(
        name, machines["item"], script, {"type": "CircleCollider2D", "radius": touch_radius(kind, picture)}, scale,
        peek_offset(picture, scale), [shadow(width / scale), {"name": "Image", "components": [sprite_renderer(picture, order=THING_ORDER)]}]))
    return asset(f"Templates/{story}/{name}.json"), picture


def found_ring(renderer, scale=1):
    """The ring the found character's clip shows around it."""
    ring = {"name": "Ring", "active": False, "transform": {"position": [0, 0, -0.02]}, "components": [renderer]}
    if scale != 1:
        ring["transform"]["scale"] = [scale, scale, 1]
    return {"name": "CircleWinCharacter", "children": [ring]}


def character_template(story, name, machines):
    picture = f"Pictures/{story}/Character/{name}.png"
    width, height = picture_size(picture)
    pupils = []
    pupil_picture = f"Pictures/{story}/Character/{name}Pupil.png"
    for index, (x, y) in enumerate(eye_centres(story, name)):
        pupils.append({"name": f"Pupil{index}", "transform": {"position": [round((x - width / 2) / PIXELS_PER_UNIT, 3),
                                                                          round((height / 2 - y) / PIXELS_PER_UNIT, 3), -0.01]},
                       "components": [sprite_renderer(pupil_picture, order=2)]})
    eyes = {"type": "FollowTarget", "follow": 0.02, "limit": 0.035, "distanceActivation": 100, "stayActiveFor": 100,
            "toFollow_Show": [f"Body/Image/Pupil{i}" for i in range(len(pupils))]} if pupils else None
    image_components = [sprite_renderer(picture, order=THING_ORDER)] + ([eyes] if eyes else [])
    voice = {"item": asset(FRIEND_SOUNDS), "index": [friend for _, _, friend, _, _ in STORIES].index(name)}
    write(f"Templates/{story}/{name}.json", hidden_thing(
        name, machines["character"], {"type": "MainCharacterScript", "imageSpriteRenderer": "Body/Image:SpriteRenderer",
                                      "sound_Discovery": voice},
        {"type": "CircleCollider2D", "radius": touch_radius("character", picture)},
        THING_SCALE["character"], peek_offset(picture, THING_SCALE["character"]), [
            shadow(width / PIXELS_PER_UNIT),
            {"name": "Image", "components": image_components, "children": pupils},
            found_ring(sprite_renderer("Pictures/Common/FoundRing.png", order=3))]))
    return asset(f"Templates/{story}/{name}.json"), picture

# ---- Paths, sorting by height and soft shapes ----

# Each story's first act has a creature on a Bézier loop round two pieces of scenery: on the loop's upper
# half it passes behind them, on the lower half in front, all sorted by height on the screen. They lie on
# the background layer above the picture, so the hidden things are always drawn over them, and they have
# no colliders, so no tap meant for a hidden thing lands on them.
# Story: creature picture, whether it is drawn facing left, how high it flies over its path (0 walks),
# scenery picture and scale, the loop's centre and half sizes (world units), seconds a lap.
PATH_CREATURES = {
    "Forest": ("Hedgehog", True, 0, "Bush", 0.6, (-4.0, -2.8), (2.6, 0.45), 14),
    "Seaside": ("Gull", True, 0, "Rock", 0.7, (2.4, -3.6), (2.6, 0.45), 13),
    "Farm": ("Hen", True, 0, "Bush", 0.55, (1.8, -4.25), (2.8, 0.35), 14),
    "City": ("Pigeon", False, 0, "Bush", 0.5, (2.8, -3.0), (2.6, 0.3), 12),
    "NightSky": ("Hedgehog", True, 0, "Bush", 0.6, (-3.2, -3.2), (2.6, 0.55), 11),
}
PATH_ACT = 1
# Sorted renderers take this order plus the sorting offset (-100 a unit of height), which keeps them over
# the act's picture (order 0) anywhere in it.
SORTED_BASE_ORDER = 1000
BACKGROUND_LAYER_ID = 0  # "Background", first in content/Settings.json


def layer_sorting(self_destruct=False):
    return {"type": "LayerSorting", "sortingLayer": {"index": BACKGROUND_LAYER_ID, "id": BACKGROUND_LAYER_ID},
            "direction": "DownToUp", "selfDestructAfterInit": self_destruct}


def standing(name, picture, feet, scale=1.0, lift=0.0, components=(), self_destruct=True):
    """An object whose position is its feet, its picture above them (lifted higher for a flyer), sorted by the
    height of the feet."""
    height = picture_size(picture)[1] / PIXELS_PER_UNIT * scale
    return {"name": name, "transform": {"position": [round(feet[0], 3), round(feet[1], 3), 0]},
            "components": [layer_sorting(self_destruct)] + list(components),
            "children": [{"name": "Image", "transform": {"position": [0, round(height / 2 + lift, 3), 0], "scale": [scale, scale, 1]},
                          "components": [sprite_renderer(picture, "Background", SORTED_BASE_ORDER)]}]}


def loop_path(radii, precision=12):
    """A closed loop (an ellipse of four Bézier segments) round the origin, counter-clockwise from its right."""
    rx, ry = radii
    k = 0.5523  # the handle length that makes a quarter circle
    corners = [((rx, 0), (0, k * ry)), ((0, ry), (-k * rx, 0)), ((-rx, 0), (0, -k * ry)), ((0, -ry), (k * rx, 0)),
               ((rx, 0), (0, k * ry))]
    nodes = [{"name": f"Node{i}", "position": [round(x, 3), round(y, 3), 0], "controle_n": [round(hx, 3), round(hy, 3), 0],
              "controle_p": [round(-hx, 3), round(-hy, 3), 0], "type": "Symmetry"} for i, ((x, y), (hx, hy)) in enumerate(corners)]
    return {"path": nodes, "loop": True, "precision": precision}


def path_creature_objects(story_name):
    creature, faces_left, lift, scenery, scenery_scale, centre, radii, lap = PATH_CREATURES[story_name]
    path = f"Data/Paths/{story_name}_Walk.json"
    write(path, {"type": "PathSaved", "path": loop_path(radii)})
    folder = f"Pictures/{story_name}/Scenery"
    sceneries = [standing(f"Scenery{i}", f"{folder}/{scenery}.png", (centre[0] + side * radii[0] * 0.5, centre[1]), scenery_scale)
                 for i, side in enumerate((-1, 1))]
    walker = standing(creature, f"{folder}/{creature}.png", (centre[0] + radii[0], centre[1]), lift=lift, components=[
        {"type": "FollowPath", "path": asset(path), "anchor": "WalkPath", "lapDuration": lap,
         "picture": f"{creature}/Image:SpriteRenderer", "pictureFacesLeft": faces_left}], self_destruct=False)
    anchor = {"name": "WalkPath", "transform": {"position": [centre[0], centre[1], 0]},
              "components": [{"type": "PathViewer", "path": asset(path)}]}
    return [anchor] + sceneries + [walker]


# Each story's second act has one flat shape with a soft rim, made by the mesh generator from an outline.
# Story: what it is, centre, half sizes, colour (its alpha the shape's strength), rim width.
SOFT_SHAPES = {
    "Forest": ("LightPatch", (-6.4, -3.9), (1.8, 0.6), [1, 1, 0.82, 0.6], 0.6),
    "Seaside": ("Puddle", (-2.4, -4.75), (1.1, 0.28), [0.45, 0.64, 0.8, 0.8], 0.25),
    "Farm": ("Pond", (0.3, -3.9), (1.5, 0.5), [0.36, 0.64, 0.9, 0.9], 0.3),
    "City": ("TreeShadow", (-4.3, -1.45), (1.5, 0.35), [0.1, 0.16, 0.1, 0.35], 0.35),
    "NightSky": ("Moonlight", (-3.8, -2.7), (2.4, 0.6), [0.86, 0.92, 1, 0.42], 0.7),
}
SHAPE_ACT = 2
SHAPE_ORDER = 500


def soft_outline(radii, count=18):
    """A wobbly oval, counter-clockwise as the mesh generator wants it."""
    rx, ry = radii
    points = []
    for i in range(count):
        angle = 2 * math.pi * i / count
        wobble = 1 + 0.1 * math.sin(3 * angle) + 0.05 * math.cos(5 * angle)
        points.append([round(rx * wobble * math.cos(angle), 3), round(ry * wobble * math.sin(angle), 3)])
    return points


def soft_shape_objects(story_name):
    name, centre, radii, color, rim = SOFT_SHAPES[story_name]
    return [{"name": name, "transform": {"position": [centre[0], centre[1], 0]},
             "components": [{"type": "MeshGenerator", "points": soft_outline(radii), "generateRim": True, "rimWidth": rim},
                            {"type": "MeshRenderer", "color": color, "sortingLayerName": "Background", "sortingOrder": SHAPE_ORDER}]}]


def geometry_objects(story_name, act):
    objects = []
    if act == PATH_ACT and story_name in PATH_CREATURES:
        objects += path_creature_objects(story_name)
    if act == SHAPE_ACT and story_name in SOFT_SHAPES:
        objects += soft_shape_objects(story_name)
    return objects


# ---- An act ----

TABS = [("Tab_Character", "Character"), ("Tab_Unique1", "Unique"), ("Tab_Unique2", "Unique"), ("Tab_Unique3", "Unique"),
        ("Tab_Collection0", "Collection"), ("Tab_Collection1", "Collection"), ("Tab_Collection2", "Collection"),
        ("Tab_Collection3", "Collection")]


# A tab's card, and the check mark of a completed tab.
TAB_PICTURES = {"card": "Pictures/Common/TabBackground.png", "check": "Pictures/Common/TouchSparkle.png"}


def tab(index, name, kind, controller_asset, pictures=TAB_PICTURES, voice=None):
    """A bookmark tab; with a `voice` (a sound under Sounds/), a tap on it wiggles it and sounds its thing."""
    body = [{"name": "Ctrl_Image", "transform": rect(sizeDelta=[0, 0]), "children": [
        {"name": "Picture", "transform": rect(anchoredPosition=[-16 if kind == "Collection" else 0, 0], sizeDelta=[62, 62]),
         "components": [image(preserveAspect=True)]}]}]
    if kind == "Collection":
        body.append({"name": "Ctrl_Counter", "transform": rect(sizeDelta=[0, 0]), "children": [
            {"name": "Count", "transform": rect(anchoredPosition=[30, -2], sizeDelta=[44, 44]),
             "components": [{"type": "Text", "fontSize": 30, "color": [0.35, 0.22, 0.12, 1], "alignment": "MiddleCenter",
                             "raycastTarget": False}]}]})
    body.append({"name": "Check", "active": False, "transform": rect(anchoredPosition=[38, 24], sizeDelta=[34, 34]),
                 "components": [image(pictures["check"], [0.35, 0.8, 0.35, 1])]})
    onglet = {"type": "OngletScript", "OngletType": kind, "bookmarkImage": f"HUD/TabBar/{name}/Body/Ctrl_Image/Picture:Image"}
    if kind == "Collection":
        onglet["collectionCounter"] = f"HUD/TabBar/{name}/Body/Ctrl_Counter/Count:Text"
    return {"name": name, "transform": rect(anchorMin=[0.5, 1], anchorMax=[0.5, 1], anchoredPosition=[0, -46 - index * 84],
                                             sizeDelta=[116, 80]),
            "components": [image(pictures["card"], raycast=voice is not None),
                           {"type": "Animator", "runtimeAnimatorController": controller_asset}, onglet]
                          + (tapped_answer(f"HUD/TabBar/{name}", "Wiggle", voice) if voice else []),
            "children": [{"name": "Body", "transform": rect(anchorMin=[0, 0], anchorMax=[1, 1], sizeDelta=[0, 0]), "children": body}]}


def tab_bar(controller_asset, pictures=TAB_PICTURES, voices=None):
    """The tabs down the right edge of the screen: the character, the three items, the four collections;
    with `voices` (a sound per tab), each answers a tap."""
    return {"name": "TabBar", "transform": rect(anchorMin=[1, 0], anchorMax=[1, 1], pivot=[1, 0.5], sizeDelta=[134, 0]),
            "children": [tab(i, name, kind, controller_asset, pictures, voices[i] if voices else None)
                         for i, (name, kind) in enumerate(TABS)]}


def tapped_answer(path, trigger, sound):
    """What makes a picture that looks tappable answer a tap: a button that fires `trigger` on its state
    machine and plays `sound` (under Sounds/) from its own audio source."""
    return [sound_source(sound, playOnAwake=False),
            {"type": "Button", "transition": "None",
             "onClick": [call(path, "Animator", "SetTrigger", trigger), call(path, "AudioSource", "Play")]}]


def act_camera(background):
    """The act's camera: dragged by a finger over the picture, held within its limits."""
    return {"name": "Main Camera", "tag": "MainCamera", "transform": {"position": [0, 0, -10]},
            "components": [{"type": "Camera", "orthographicSize": 5, "backgroundColor": background},
                           {"type": "CameraManned", "useRotation": False, "sensibility": 0.5, "reverseAxisTranslation": True,
                            "limitBy": "Viewport", "targets": [{"target": "Picture", "delimitor": "Picture:Delimitor"}]}]}


def spot_group(index, object_name, position, *extra):
    """A hotspot with a parent of its own, so that scene paths tell same-named hotspots apart."""
    return {"name": f"Spot{index:02d}", "children": [{"name": object_name, "transform": {"position": position}}, *extra]}


# How an act paces its finds, its hints and its victory, in seconds.
ACT_TIMING = {"delayBeforeShowingHint": 10, "delay_move_character_to_reveal_spot": 0.6, "speed_easeOut_linearMovement": 0.7,
              "delay_bookmark_validation": 0.3, "delay_victory_animation": 1, "SafeDelayBeforeCheckingVictory": 0.5}


def act_manager(things, quantities, effects, spots, timing=ACT_TIMING):
    """The act's GameManager: `things` the character's prefab and portrait sprite, the items' and the
    collectibles' templates; `quantities` the least and most of a collection; `effects` what a touch shows
    and sounds like; `spots` the hotspot lists by field."""
    character, portrait, items, collectibles = things
    bank = asset("Banks/ActSounds.json")
    manager = {
        "type": "GameManager",
        "HiddenCharacterSprite": portrait, "HiddenCharacterPrefab": character,
        "RevealedCharacterHotspot": "HUD/RevealSpot", "EnableOnRevealed": ["HUD/RevealSpot/Portrait"],
        "UniqueItem01": items[0], "UniqueItem02": items[1], "UniqueItem03": items[2],
        "CollectionQuantityMin": quantities[0], "CollectionQuantityMax": quantities[1],
        "PrimaryCollectible": collectibles[0], "SecondaryCollectible": collectibles[1],
        "TertiaryCollectible": collectibles[2], "QuaternaryCollectible": collectibles[3],
        "hintIconAnimator": "HUD/HintButton:Animator", "hint": "Hint", "hintAnimator": "Hint:Animator",
        "delayBeforeShowingHint": timing["delayBeforeShowingHint"], "hintFollower": "Hint:FollowWithOffset",
        "delay_move_character_to_reveal_spot": timing["delay_move_character_to_reveal_spot"],
        "speed_easeOut_linearMovement": timing["speed_easeOut_linearMovement"],
        "delay_bookmark_validation": timing["delay_bookmark_validation"],
        "delay_victory_animation": timing["delay_victory_animation"],
        "OngletCharacter": "HUD/TabBar/Tab_Character:OngletScript", "OngletFirstUnique": "HUD/TabBar/Tab_Unique1:OngletScript",
        "OngletSecondUnique": "HUD/TabBar/Tab_Unique2:OngletScript", "OngletThirdUnique": "HUD/TabBar/Tab_Unique3:OngletScript",
        "OngletCollection": [f"HUD/TabBar/Tab_Collection{i}:OngletScript" for i in range(4)],
        "OutroTimeline": "Outro:TimelinePlayer",
        "sound_Collection": [{"item": bank, "index": i} for i in range(4)],
        "jingle_CollectionDone": {"item": bank, "index": 4},
        "jingle_ObjectDone": {"item": bank, "index": 5},
        "pitch_step": 0.1, "SafeDelayBeforeCheckingVictory": timing["SafeDelayBeforeCheckingVictory"]}
    manager.update(effects)
    manager.update(spots)
    return manager


def act_hud(children, reveal_delay=0.2):
    """The act's camera canvas: the tabs, revealed one after another when the act opens, and `children`."""
    return {"name": "HUD", "transform": rect(),
            "components": [{"type": "Canvas", "renderMode": "ScreenSpaceCamera", "planeDistance": 5, "sortingLayerName": "Tabs"},
                           fitting_scaler([1280, 720]),
                           {"type": "InGameUIHandler", "Onglets": [f"HUD/TabBar/{name}" for name, _ in TABS],
                            "delay_betwenReveals": reveal_delay}],
            "children": children}


def reveal_spot(portrait, answer=()):
    """Where the found character flies to, and its portrait shows; `answer`, what the portrait does when
    tapped."""
    return {"name": "RevealSpot", "transform": rect(anchorMin=[0, 1], anchorMax=[0, 1], anchoredPosition=[200, -95], sizeDelta=[130, 130]),
            "children": [{"name": "Portrait", "active": False, "transform": rect(sizeDelta=[130, 130]),
                          "components": [portrait, *answer]}]}


HINT_POINTER = "Pictures/Common/HintPointer.png"
# How far above the thing's pivot the hint's pointer follows it, in units.
HINT_HEIGHT = 1.0


def pointer_rest(height):
    """The arrow's height over the pointer's origin at which its tip (the lowest row it draws) lies
    `height` units below that origin."""
    rows = png_opaque(HINT_POINTER)
    tip = max(y for y, row in enumerate(rows) if any(row)) + 0.5
    return round(-height + (tip - len(rows) / 2) / PIXELS_PER_UNIT, 3)


def hint_button(icon, controller_asset):
    """The hint icon in the bottom-left corner: it shows after a while without a find, with a soft chime, and a tap
    asks for a hint, with a twinkle."""
    chimes = [{"_name": name, "play": {"item": asset("Banks/HintSounds.json"), "index": index},
               "with": {"item": asset("Banks/ScenerySources.json"), "trigger": "SoftEmitter"}}
              for index, name in enumerate(("shown", "tapped"))]
    return {"name": "HintButton", "transform": rect(anchorMin=[0, 0], anchorMax=[0, 0], anchoredPosition=[85, 85], sizeDelta=[120, 120]),
            "components": [icon, {"type": "Button", "transition": "None", "onClick": [
                               call("GameManager", "GameManager", "FindHidenObject"),
                               call("HUD/HintButton", "SoundEmitter", "PlayAudioClipAtIndex", 1)]},
                           {"type": "Animator", "runtimeAnimatorController": controller_asset},
                           {"type": "SoundEmitter", "playMode": "Position", "resource": chimes}]}


def hint_pointer(controller_asset, arrow, height=1.0):
    """The pointer a hint opens over the next thing to find: it follows `height` units above the thing's
    pivot, and its arrow hangs down from there so that its tip rests on the pivot."""
    return {"name": "Hint", "transform": {"position": [0, 0, -15]},
            "components": [{"type": "FollowWithOffset", "offset": [0, height, 0]},
                           {"type": "Animator", "runtimeAnimatorController": controller_asset}],
            "children": [{"name": "Arrow", "active": False, "transform": {"position": [0, pointer_rest(height), 0]}, **arrow}]}


# The outro: confetti and the found character dancing, long enough to enjoy the win.
OUTRO_LENGTH = 6.0


def next_scene(story_name, act):
    return f"{story_name}_Act_{act + 1}" if act < ACTS else "Main_Menu"


# A spot's cover is this much wider than the largest thing that hides there; its top edge stands where it
# hides about this share of each thing, so that the thing peeks out from behind it.
COVER_WIDTH = 1.35
COVER_HIDES = 0.5
# A cover that leaves more than this share of a thing showing beneath a row it hides lies across its middle.
BAND_FOOT = 0.1
# How much taller than its picture a cover may be drawn, in the order tried.
COVER_STRETCHES = (1.0, 1.25, 1.5)
# Within these shares hidden each thing peeks out as check-content asks, with room for the coarse sums.
HIDES_BAND = (0.38, 0.62)
# Each act's templates by its story's name and its number, for the covers' cached sums.
TEMPLATES = {}
# The covers' pictures are this size, with what they show standing on their bottom edge.
COVER_PICTURE = (240, 120)


def drawn_things(key, templates):
    """The pictures of the things that may hide on spots of this kind, with the scale they are drawn at."""
    if key == "character":
        return [(templates["character"][1], THING_SCALE["character"])]
    if key == "unique":
        return [(picture, THING_SCALE["unique"]) for _, picture in templates["items"]]
    return [(templates["collectibles"][COLLECTIONS.index(key)][1], THING_SCALE["collectible"])]


@functools.cache
def hidden_share(thing, thing_scale, cover_picture, cover_scale, line, stretch=1.0):
    """The share of a thing's opaque pixels that its cover hides, the cover's top edge `line` picture pixels
    below the thing's pivot and the cover drawn `stretch` times taller than wide, and whether it hides a
    band across the thing's middle (a row mostly hidden between rows mostly shown, above and below, those
    beneath more than BAND_FOOT of it); every other pixel is looked at, which is close enough."""
    shift_x, shift_y = peek_offset(thing, thing_scale)
    line -= shift_y
    rows, cover_rows = png_opaque(thing), png_opaque(cover_picture)
    height, width = len(rows), len(rows[0])
    cover_height, cover_width = len(cover_rows), len(cover_rows[0])
    opaque = hidden = shown_beneath = 0
    shown_above = hidden_below = False
    for y in range(0, height, 2):
        # The row's place in picture pixels below the picture's centre, then in the cover's own pixels.
        cy = int(((y - height / 2) * thing_scale - line) / (cover_scale * stretch))
        row_opaque = row_hidden = 0
        for x in range(0, width, 2):
            if not rows[y][x]:
                continue
            row_opaque += 1
            cx = int(((x - width / 2) * thing_scale + shift_x) / cover_scale + cover_width / 2)
            row_hidden += 0 <= cy < cover_height and 0 <= cx < cover_width and cover_rows[cy][cx]
        if row_opaque:
            if hidden_below and 2 * row_hidden < row_opaque:
                shown_beneath += row_opaque - row_hidden
            shown_above = shown_above or 2 * row_hidden < row_opaque
            hidden_below = hidden_below or (shown_above and 2 * row_hidden > row_opaque)
        opaque += row_opaque
        hidden += row_hidden
    return hidden / max(1, opaque), shown_beneath > BAND_FOOT * opaque


@functools.cache
def cover_fit(key, cover_picture, templates_key, stretch):
    """Where the top of a cover stands below a spot of this kind (picture pixels), and how well it hides
    there: a line that leaves the pivot, where the hint's pointer tips, clear and hides no band across a
    thing's middle comes first; then the one
    where the thing of the kind that shows the most or the least of itself strays least from showing
    COVER_HIDES. The fit is (whether the pivot is covered or a band hidden, how far the worst thing strays out of
    HIDES_BAND, that worst stray from COVER_HIDES)."""
    templates = TEMPLATES[templates_key]
    things = drawn_things(key, templates)
    room = room_for(key, templates)
    cover_scale = 2 * room * COVER_WIDTH / COVER_PICTURE[0]

    def fit(line):
        hides = [hidden_share(picture, scale, cover_picture, cover_scale, line, stretch) for picture, scale in things]
        hidden = [share for share, _ in hides]
        outside = max(max(HIDES_BAND[0] - share, share - HIDES_BAND[1], 0) for share in hidden)
        return (not clears_pivot(cover_picture, cover_scale, line, stretch) or any(band for _, band in hides), outside,
                max(abs(share - COVER_HIDES) for share in hidden))

    line = min((round(room * step / 12, 1) for step in range(-12, 13)), key=fit)
    return fit(line), line


# What must stay clear of a cover round a thing's pivot, in picture pixels; a flat thing's pivot stands
# that and PIVOT_MARGIN above the row that halves it, at least.
PIVOT_CLEARANCE = 6
PIVOT_MARGIN = 8


def clears_pivot(cover_picture, cover_scale, line, stretch):
    """Whether a cover whose top edge stands `line` picture pixels below a thing's pivot leaves the pivot,
    and PIVOT_CLEARANCE round it, clear."""
    rows = png_opaque(cover_picture)
    for dx in (-PIVOT_CLEARANCE, 0, PIVOT_CLEARANCE):
        for dy in (-PIVOT_CLEARANCE, 0, PIVOT_CLEARANCE):
            cy, cx = int((dy - line) / (cover_scale * stretch)), int(dx / cover_scale + len(rows[0]) / 2)
            if 0 <= cy < len(rows) and 0 <= cx < len(rows[0]) and rows[cy][cx]:
                return False
    return True


def inside(point, polygon):
    """Whether the point lies inside the polygon (a list of corners), by counting the edges a ray crosses."""
    x, y = point
    crossings = 0
    for (x0, y0), (x1, y1) in zip(polygon, polygon[1:] + polygon[:1]):
        if (y0 > y) != (y1 > y) and x < x0 + (y - y0) * (x1 - x0) / (y1 - y0):
            crossings += 1
    return crossings % 2 == 1


def ground_at(point, spots):
    """The kind of ground a spot stands on: "water" inside one of the spots file's water outlines, else "land"."""
    return "water" if any(inside(point, outline) for outline in spots.get("water", [])) else "land"


def cover_pictures(story_name, ground):
    """The covers that suit a kind of ground: a story's land covers in its Covers folder (bushes, rocks,
    crates), its water covers in Covers/Water (reeds, lily pads, a wave crest)."""
    folder = CONTENT / "Pictures" / story_name / "Covers"
    return sorted((folder / "Water" if ground == "water" else folder).glob("*.png"))


def cover(story_name, index, point, size, key, templates_key, ground):
    """Scenery drawn in front of a hiding spot (a bush, a rock, a crate... or reeds on water), on the layer
    above the hidden things, covering about half of whatever hides there."""
    pictures = cover_pictures(story_name, ground)
    if not pictures:
        if ground == "water":
            sys.exit(f"make_scenes: {story_name} has hiding spots on water but no water covers in Covers/Water")
        return {"name": "Cover", "active": False}
    # The spot's turn in the story's covers first, unless another one hides its things better.
    turn = [pictures[(index + step) % len(pictures)].relative_to(CONTENT).as_posix() for step in range(len(pictures))]
    # A cover too low to reach below a thing's foot is drawn taller, as little as will do.
    options = [(picture, stretch) for stretch in COVER_STRETCHES for picture in turn]
    fits = [cover_fit(key, picture, templates_key, stretch) for picture, stretch in options]
    best = min(range(len(options)), key=lambda i: (fits[i][0][0], fits[i][0][1], options[i][1], round(fits[i][0][2] / 0.1)))
    (picture, stretch), line = options[best], fits[best][1]
    room = room_for(key, TEMPLATES[templates_key])
    scale = round(2 * room * COVER_WIDTH / COVER_PICTURE[0], 3)
    centre = (point[0], point[1] + line + COVER_PICTURE[1] * scale * stretch / 2)
    return {"name": "Cover", "transform": {"position": world(centre, size), "scale": [scale, round(scale * stretch, 3), 1]},
            "components": [sprite_renderer(picture, order=COVER_ORDER)]}


def spot_box(point, room):
    """Where the thing on a spot shows most of itself: its middle, inside the margins of its picture."""
    inner = room * 0.75
    return (point[0] - inner, point[1] - inner, point[0] + inner, point[1] + inner)


def cover_box(piece, size):
    """A cover's box in picture pixels (y down), from its place in the world and its scale."""
    if "transform" not in piece:
        return (0, 0, 0, 0)
    x, y, _ = piece["transform"]["position"]
    scale, tall = piece["transform"]["scale"][0], piece["transform"]["scale"][1]
    cx, cy = x * PIXELS_PER_UNIT + size[0] / 2, size[1] / 2 - y * PIXELS_PER_UNIT
    # What a cover draws stays a little inside its picture's edges.
    half_width, half_height = COVER_PICTURE[0] * scale * 0.46, COVER_PICTURE[1] * tall * 0.46
    return (cx - half_width, cy - half_height, cx + half_width, cy + half_height)


def overlap(a, b):
    return a[0] < b[2] and b[0] < a[2] and a[1] < b[3] and b[1] < a[3]


def room_for(key, templates):
    """Half the largest thing that hides on spots of this kind, as drawn, in picture pixels."""
    return max(max(picture_size(picture)) * scale / 2 for picture, scale in drawn_things(key, templates))


@functools.cache
def figures_of(description):
    """The figures a picture or figure description (a path under Source/) is drawn from, its own and those
    its figures use: the shapes it shows, whatever colours it gives them."""
    found = set()

    def walk(node):
        if isinstance(node, dict):
            if "use" in node:
                found.add(node["use"])
                found.update(figures_of(node["use"]))
            for value in node.values():
                walk(value)
        elif isinstance(node, list):
            for value in node:
                walk(value)

    walk(json.loads((CONTENT / "Source" / description).read_text()))
    return frozenset(found)


def look_alikes(story_name, act, things):
    """Where the act shows the shape of a thing to find in another place, in any colour: a figure that one
    of `things` (pictures under Pictures/) is drawn from, used by the act's picture or by the story's
    scenery and moving pieces. One line per look-alike."""
    def source(picture):
        return picture.replace(".png", ".picture.json").replace(".jpg", ".picture.json")

    shapes = {figure: thing for thing in things for figure in figures_of(source(thing))}
    art = CONTENT / "Source" / "Pictures" / story_name
    scenery = [f"Pictures/{story_name}/Act{act}.picture.json"] + sorted(
        path.relative_to(CONTENT / "Source").as_posix() for folder in ("Scenery", "Moving") for path in (art / folder).glob("*.picture.json"))
    return [f"{story_name} act {act}: {picture} draws {figure}, the shape of {pathlib.Path(shapes[figure]).stem} to find"
            for picture in scenery if (CONTENT / "Source" / picture).exists()
            for figure in sorted(figures_of(picture) & shapes.keys())]


def act_scene(story, act, machines, templates, popups):
    story_name, title = story[0], story[1]
    things = [templates["character"][1]] + [picture for _, picture in templates["items"] + templates["collectibles"]]
    if problems := look_alikes(story_name, act, things):
        sys.exit("make_scenes: a look-alike of a thing to find is a tap that finds nothing:\n" + "\n".join(problems))
    picture, spots_story, spots_act = act_picture(story_name, act)
    size = picture_size(picture)
    spots = spots_of(spots_story, spots_act, size)
    half_width, half_height = size[0] / PIXELS_PER_UNIT / 2, size[1] / PIXELS_PER_UNIT / 2
    groups, lists = [], {}
    kinds = [("character", "Hotspot_Chara", "HotspotCharacter"), ("unique", "Hotspot_Object&Collectible", "HotspotUniqueItem")] + [
        (name, f"Hotspot_{field}Collectible", f"Hotspot{field}Collectible")
        for name, field in zip(COLLECTIONS, ["Primary", "Secondary", "Tertiary", "Quaternary"])]
    taken = []  # the boxes of the spots kept and of their covers, in picture pixels
    areas = []  # the touch areas of the spots kept: centre and radius, in picture pixels
    for key, object_name, field in kinds:
        room = room_for(key, templates)
        reach = touch_area(key, templates)
        for point in (p for p in spots.get(key, []) if reachable(p, size, room)):
            piece = cover(story_name, len(groups), point, size, key, (story_name, act), ground_at(point, spots))
            boxes = (spot_box(point, room), cover_box(piece, size))
            # A spot under another's cover, or whose cover would lie over another spot, would hide its thing whole.
            if any(overlap(boxes[0], other[1]) or overlap(boxes[1], other[0]) for other in taken):
                continue
            # Two touch areas over each other would leave a tap between two things to chance.
            if any(math.dist(point, centre) < reach + radius for centre, radius in areas):
                continue
            taken.append(boxes)
            areas.append((point, reach))
            groups.append(spot_group(len(groups), object_name, world(point, size), piece))
            lists.setdefault(field, []).append(f"Hotspots/{groups[-1]['name']}/{object_name}")
    character, character_picture = templates["character"]
    # The tab, the portrait and the outro show the character with its pupils: its hidden copy moves them
    # apart, so that its eyes follow the finger.
    portrait = character_picture.replace(".png", "Portrait.png")
    portrait = portrait if (CONTENT / portrait).exists() else character_picture
    items, collectibles = templates["items"], templates["collectibles"]
    manager = act_manager((character, asset(portrait), [item for item, _ in items], [thing for thing, _ in collectibles]), (2, 4),
                          {"touchParticlePrefab": asset("Templates/Common/Sparkle.json"),
                           "missParticlePrefab": asset("Templates/Common/Puff.json"),
                           "sound_Miss": {"item": asset("Banks/ActSounds.json"), "index": 6}}, lists)
    game_manager = {"name": "GameManager", "components": [
        manager, {"type": "LoadScene", "sceneToLoad": next_scene(story_name, act), "useTransition": True}]}
    call_manager = lambda method, argument=None: call("GameManager", "GameManager", method, argument)
    scene = {"objects": [
        act_camera(hex_color(story[3])),
        {"name": "Picture", "components": [
            sprite_renderer(picture, "Background"),
            {"type": "Delimitor", "bounds": [-half_width + ELASTIC_MARGIN, -half_height + ELASTIC_MARGIN,
                                             2 * (half_width - ELASTIC_MARGIN), 2 * (half_height - ELASTIC_MARGIN)],
             "limits": [ELASTIC_MARGIN] * 4, "useElasticity": True, "elasticity": 6}]},
        {"name": "Hotspots", "children": groups},
        game_manager,
        act_hud([
            tab_bar(machines["tab"], voices=[f"Friends/{story[2]}Giggle"] + [SOUNDS["objectDone"]] * 3 + SOUNDS["chimes"]),
            {"name": "HomeButton", "transform": rect(anchorMin=[0, 1], anchorMax=[0, 1], anchoredPosition=[62, -62], sizeDelta=[96, 96]),
             "components": [image("Pictures/PopUp/HomeCorner.png", raycast=True, preserveAspect=True),
                            {"type": "HomeHoldButton", "holdSeconds": 1.0, "fill": "HUD/HomeButton/Fill:Image",
                             "onHeld": [call("BackToMenu", "PopUpBackToMenu", "GoToMenu")]}],
             "children": [{"name": "Fill", "transform": rect(anchorMin=[0, 0], anchorMax=[1, 1], sizeDelta=[0, 0]),
                           "components": [image("Pictures/PopUp/HoldFill.png", imageType="Filled", fillMethod="Vertical",
                                                fillAmount=0)]}]},
            # The friend in its corner waves back at a tap, and giggles.
            reveal_spot(image(portrait, raycast=True, preserveAspect=True),
                        [{"type": "Animator", "runtimeAnimatorController": machines["wave"]},
                         *tapped_answer("HUD/RevealSpot/Portrait", "Wave", f"Friends/{story[2]}Giggle")]),
            hint_button(image("Pictures/Common/HintIcon.png", raycast=True, preserveAspect=True), machines["icon"])]),
        hint_pointer(machines["pointer"], {"components": [sprite_renderer(HINT_POINTER, "First Plan", 10)]}, HINT_HEIGHT),
        {"name": "Intro", "transform": rect(),
         "components": [{"type": "Canvas", "sortingOrder": 10},
                        fitting_scaler([1280, 720]),
                        {"type": "TimelinePlayer", "duration": 1.6,
                         "activations": [{"target": "Intro/Title", "start": 0, "end": 1.6}],
                         "signals": [{"time": 1.6, "calls": [call_manager("SetGameStarted", True)]}]}],
         # The title stands on the menu's ribbon: white letters on a pale sky could not be read.
         "children": [{"name": "Title", "active": False, "transform": rect(sizeDelta=[820, 182], anchoredPosition=[0, 200]),
                       "components": [image("Pictures/Menu/Banner.png", preserveAspect=True)],
                       "children": [{"name": "Label", "transform": rect(anchorMin=[0, 0], anchorMax=[1, 1], sizeDelta=[-260, 0],
                                                                         anchoredPosition=[0, 14]),
                                     "components": [{"type": "Text", "text": act_title(story_name, act)[0], "fontSize": 46,
                                                     "color": [1, 0.98, 0.92, 1], "alignment": "MiddleCenter", "raycastTarget": False},
                                                    localised("ActTitles", f"{story_name}{act}")]}]}]},
        {"name": "Outro", "active": False,
         "components": [{"type": "TimelinePlayer", "duration": OUTRO_LENGTH,
                         "activations": [{"target": "Outro/Confetti", "start": 0, "end": OUTRO_LENGTH},
                                         {"target": "Outro/Hero", "start": CHEERS[0], "end": OUTRO_LENGTH}],
                         # The first cheer is heard under the fanfare, which ducks the music; the second ducks it too.
                         "signals": [{"time": CHEERS[1], "calls": [
                             call("Outro/Hero", "AudioSource", "Play"),
                             call("Music", "BackgroundMusic", "DuckFor", sound_length(f"Sounds/Friends/{story[2]}Cheer.wav"))]},
                                     {"time": OUTRO_LENGTH, "calls": [call_manager("SetGameStarted", False)]}]},
                        sound_source(SOUNDS["victory"])],
         "children": [
             {"name": "Confetti", "active": False, "transform": {"position": [0, 5.5, -3]},
              "components": [{"type": "ParticleSystem", "loop": True, "duration": 1, "startLifetime": 2.6, "startSpeed": 2.5,
                              "startSize": 0.45, "startColor": [1, 0.55, 0.75, 1], "endColor": [0.45, 0.8, 1, 0.2],
                              "rateOverTime": 70, "maxParticles": 240, "acceleration": [0, -2.5, 0], "shapeRadius": 8,
                              "sprite": asset("Pictures/Common/SoftParticle.png")}]},
             celebration_objects(story[2], portrait, machines)]},
        # The grown-up way back: the back key asks "back to the menu?".
        {"name": "BackKey", "components": [{"type": "PopUpExitCaller"}]},
        {"template": popups["backToMenu"]["asset"]},
    ]}
    scene["objects"] += geometry_objects(story_name, act)
    add_moving_scenery(scene, story_name, act, size)
    scene["objects"].append(music_object(story_name))
    write(f"Scenes/{story_name}_Act_{act}.json", scene)


# ---- Scenery that moves: pieces that wobble when touched, with a soft sound, and small clip loops ----
# Per story: its little loop (clips of Clips/Minified played on the story's critter, never one of the story's
# things to find) and, per act, the piece
# that wobbles (a picture of Pictures/<Story>/Moving and how it moves), where its foot stands, where the
# critter starts and where the cloud drifts from, in act-picture pixels. None of it hides a thing: it is
# drawn on the background layer, below the hidden things, and its colliders lie behind theirs.

MOVING_SCENERY = {
    "Forest": {"critter": "Leaf", "loops": ["LeafFall"], "acts": [
        ("RoundTree", "sway", (1150, 1000), (600, 420), (1500, 150)),
        ("PineTree", "sway", (1650, 900), (900, 400), (1200, 170)),
        ("Bush", "squash", (1500, 1330), (1900, 450), (700, 170))]},
    "Seaside": {"critter": "Gull", "loops": ["WingFlutter", "ButterflyDrift"], "acts": [
        ("Sailboat", "rock", (1300, 640), (700, 620), (1000, 140)),
        ("Boat", "rock", (1000, 1000), (1700, 960), (1600, 160)),
        ("Umbrella", "sway", (700, 1250), (900, 720), (1700, 150))]},
    "Farm": {"critter": "Butterfly", "loops": ["WingFlutter", "ButterflyDrift"], "acts": [
        ("HayBale", "squash", (1150, 1300), (1700, 900), (1100, 150)),
        ("Scarecrow", "sway", (1500, 1250), (900, 1100), (1900, 140)),
        ("Tree", "sway", (550, 1050), (1500, 850), (800, 150))]},
    "City": {"critter": "Pigeon", "loops": ["PigeonPeck"], "acts": [
        ("Bush", "squash", (1750, 1400), (1600, 1150), (1500, 120)),
        ("Tree", "sway", (1500, 1050), (900, 1150), (1300, 130)),
        ("Bush", "squash", (1700, 1420), (1100, 780), (900, 130))]},
    "NightSky": {"critter": "Hedgehog", "loops": ["PigeonPeck"], "acts": [
        ("Mushroom", "squash", (1100, 1150), (1600, 900), (1800, 330)),
        ("Boat", "rock", (1500, 1000), (700, 850), (1300, 250)),
        ("GlowFlower", "sway", (800, 1200), (1800, 900), (700, 250))]},
}
SCENERY_Z = 0.5
SCENERY_SOUNDS = ["Rustle", "Lap"]
# How each kind of piece answers a touch: its wobble effects (a peak offset from the rest pose), its sound.
WOBBLES = {
    "sway": {"sound": 0, "effects": [{"movement": "rotation", "valueMaxF": 6, "time": 1.4, "movementQt": 3},
                                     {"movement": "scale", "valueMax": [1.06, 0.95], "time": 0.8, "movementQt": 2}]},
    "rock": {"sound": 1, "effects": [{"movement": "rotation", "valueMaxF": 8, "time": 1.8, "movementQt": 2},
                                     {"movement": "translation", "valueMax": [0, -0.12], "time": 1.2, "movementQt": 2}]},
    "squash": {"sound": 0, "effects": [{"movement": "scale", "valueMax": [1.14, 0.88], "time": 0.9, "movementQt": 2},
                                       {"movement": "translation", "valueMax": [0, 0.14], "time": 0.7, "movementQt": 1}]},
}


def keys(*points):
    return {"keys": [{"time": t, "value": v} for t, v in points]}


def flat(value=0):
    return keys((0, value), (1, value))


def channel(x=None, y=None, z=None):
    return {"isUse": True, "curve": {"_curves": [x or flat(), y or flat(), z or flat()]}}


# Relative clips add to the starting pose, so their scale curves are offsets (-1 hides, 0 keeps the size).
MINIFIED_CLIPS = {
    "CloudDrift": {"duration": 18, "loop": "PingPong", "space": "Relatif_World", "position": channel(x=keys((0, 0), (1, 3.5)))},
    "LeafFall": {"duration": 7, "loop": "Loop", "space": "Relatif_Local",
                 "position": channel(x=keys((0, 0), (0.25, 0.5), (0.5, 0), (0.75, 0.5), (1, 0)), y=keys((0, 0), (1, -4))),
                 "rotation": channel(z=keys((0, -25), (0.25, 25), (0.5, -25), (0.75, 25), (1, -25))),
                 "scale": channel(x=keys((0, -1), (0.06, 0), (0.9, 0), (1, -1)), y=keys((0, -1), (0.06, 0), (0.9, 0), (1, -1)))},
    "FishJump": {"duration": 4, "loop": "Loop", "space": "Relatif_Local",
                 "position": channel(x=keys((0, 0), (0.6, 0), (0.9, -0.9), (1, -0.9)), y=keys((0, 0), (0.6, 0), (0.75, 1.3), (0.9, 0), (1, 0))),
                 "rotation": channel(z=keys((0.6, -35), (0.75, 0), (0.9, 35))),
                 "scale": channel(x=keys((0, -1), (0.58, -1), (0.62, 0), (0.88, 0), (0.92, -1), (1, -1)),
                                  y=keys((0, -1), (0.58, -1), (0.62, 0), (0.88, 0), (0.92, -1), (1, -1)))},
    "WingFlutter": {"duration": 0.35, "loop": "PingPong", "space": "Relatif_Local", "scale": channel(x=keys((0, 0), (1, -0.7)))},
    "ButterflyDrift": {"duration": 9, "loop": "PingPong", "space": "Relatif_Local",
                       "position": channel(x=keys((0, 0), (1, 2.5)), y=keys((0, 0), (0.25, 0.4), (0.5, 0), (0.75, 0.4), (1, 0)))},
    "PigeonPeck": {"duration": 2.5, "loop": "Loop", "space": "Relatif_Local",
                   "rotation": channel(z=keys((0, 0), (0.5, 0), (0.6, -35), (0.7, 0), (0.8, -35), (0.9, 0), (1, 0)))},
    "MothWander": {"duration": 6, "loop": "PingPong", "space": "Relatif_Local",
                   "position": channel(x=keys((0, 0), (1, 1.6)), y=keys((0, 0), (0.2, 0.5), (0.4, -0.2), (0.6, 0.4), (0.8, -0.3), (1, 0)))},
}


def moving_scenery_assets():
    for name, fields in MINIFIED_CLIPS.items():
        write(f"Clips/Minified/{name}.json", {"type": "AnimationClipMinified", **fields})
    write("Templates/Common/SoftEmitter.json", {"object": {"name": "SoftEmitter", "components": [
        sound_source(playOnAwake=False, volume=0.6)]}})
    write("Banks/ScenerySources.json", {"type": "SourceBank", "audioSources": [asset("Templates/Common/SoftEmitter.json")]})
    write("Banks/ScenerySounds.json", {"type": "ClipBank", "audioClips": [asset(f"Sounds/{name}.wav") for name in SCENERY_SOUNDS]})


def scenery_sprite(story, name, order):
    """The picture's renderer on a child placed so that the picture's own origin (a foot, a waterline, a centre)
    sits on the parent, which the wobbles turn and scale about."""
    picture = f"Pictures/{story}/Moving/{name}.png"
    source = json.loads((CONTENT / "Source" / picture.replace(".png", ".picture.json")).read_text())
    width, height = source["size"]
    origin = source["shapes"][0]["at"]
    offset = [round((width / 2 - origin[0]) / PIXELS_PER_UNIT, 3), round((origin[1] - height / 2) / PIXELS_PER_UNIT, 3)]
    image = {"name": "Image", "transform": {"position": offset + [0]}, "components": [sprite_renderer(picture, "Background", order)]}
    return image, offset, (width / PIXELS_PER_UNIT, height / PIXELS_PER_UNIT)


def wobbling_piece(story, name, kind, foot, size):
    image, offset, (width, height) = scenery_sprite(story, name, 2)
    position = world(foot, size)[:2] + [SCENERY_Z]
    wobble = WOBBLES[kind]
    effects = [dict(effect) for effect in wobble["effects"]]
    for effect in effects:
        if effect["movement"] == "translation":
            effect["valueMax"] = [round(position[0] + effect["valueMax"][0], 3), round(position[1] + effect["valueMax"][1], 3)]
    path = f"Moving/{name}"
    sound = {"play": {"item": asset("Banks/ScenerySounds.json"), "index": wobble["sound"]},
             "with": {"item": asset("Banks/ScenerySources.json"), "trigger": "SoftEmitter"}, "useRandomPitch": True}
    entries = [{**sound, "_name": "low", "slider": {"limitMin": -3, "limitMax": 3, "min": 0.85, "max": 0.95}},
               {**sound, "_name": "high", "slider": {"limitMin": -3, "limitMax": 3, "min": 1.05, "max": 1.15}}]
    return {"name": name, "transform": {"position": position}, "components": [
        {"type": "BoxCollider2D", "size": [round(width * 0.8, 3), round(height * 0.85, 3)], "offset": offset},
        {"type": "TouchCovfefe", "effects": effects},
        {"type": "SoundEmitter", "playMode": "Random", "resource": entries},
        {"type": "InteractionController", "resources": [{"name": {"value": "wobble"}, "events": [
            call(path, "TouchCovfefe", "StartCase", 0), call(path, "TouchCovfefe", "StartCase", 1), call(path, "SoundEmitter", "Play")]}]},
        {"type": "OnTouch", "onPress": [{"controller": f"{path}:InteractionController", "selectedValues": [{"selectedValue": "wobble"}]}]}],
        "children": [image]}


def looping_piece(story, name, object_name, clips, start, size, order):
    image, _, _ = scenery_sprite(story, name, order)
    path = f"Moving/{object_name}"
    entries = [{"name": {"value": clip}, "clip": asset(f"Clips/Minified/{clip}.json"), "target": path, "timeScale": 1} for clip in clips]
    piece = {"name": object_name, "transform": {"position": world(start, size)[:2] + [SCENERY_Z]},
             "components": [{"type": "AnimationMinifiedController", "resources": entries}], "children": [image]}
    return piece, [call(path, "AnimationMinifiedController", "Play", index) for index in range(len(clips))]


def add_moving_scenery(scene, story_name, act, size):
    story = MOVING_SCENERY[story_name]
    name, kind, foot, critter_start, cloud_start = story["acts"][act - 1]
    critter, critter_calls = looping_piece(story_name, story["critter"], story["critter"], story["loops"], critter_start, size, 3)
    cloud, cloud_calls = looping_piece(story_name, "Cloud", "Cloud", ["CloudDrift"], cloud_start, size, 1)
    scene["objects"].append({"name": "Moving", "children": [wobbling_piece(story_name, name, kind, foot, size), critter, cloud]})
    intro = next(o for o in scene["objects"] if o["name"] == "Intro")
    timeline = next(c for c in intro["components"] if c["type"] == "TimelinePlayer")
    # The loops start with the intro.
    timeline["signals"].insert(0, {"time": 0.05, "calls": critter_calls + cloud_calls})


def hex_color(text):
    text = text.lstrip("#")
    return [round(int(text[i:i + 2], 16) / 255, 3) for i in (0, 2, 4)] + [1]


# ---- Pop-ups ----

# Pop-ups are laid out on a 1280 x 720 reference canvas. Their texts wrap inside boxes with room to spare,
# so that longer translations fit.
POPUP_REFERENCE = [1280, 720]
POPUP_TEXT = [0.3, 0.2, 0.12, 1]


def text(value, size, color=POPUP_TEXT, alignment="MiddleCenter"):
    return {"type": "Text", "text": value, "fontSize": size, "color": color, "alignment": alignment,
            "horizontalOverflow": "Wrap", "raycastTarget": False}


def translated_text(category, entry, size, color=POPUP_TEXT, alignment="MiddleCenter"):
    """A text of the translation table: authored in English, shown in the active language. A left-aligned one
    is a rich text, so that in Arabic and Hebrew it runs right to left and an RTLTextAligner above it aligns
    it to the right."""
    english = dict(dict(translation_table())[category])[entry][0]
    shown = text(english, size, color, alignment)
    if alignment.endswith("Left"):
        shown["type"] = "RichText"
    return [shown, localised(category, entry)]


def popup_text(entry, size, color=POPUP_TEXT):
    return translated_text("PopUps", entry, size, color)


def stretch(name, components, children=()):
    return {"name": name, "transform": rect(anchorMin=[0, 0], anchorMax=[1, 1], sizeDelta=[0, 0]),
            "components": components, "children": list(children)}


def picture_button(name, picture, position, size, on_click=(), extra=()):
    return {"name": name, "transform": rect(anchoredPosition=position, sizeDelta=[size, size]),
            "components": [image(f"Pictures/PopUp/{picture}.png", raycast=True, preserveAspect=True),
                           {"type": "Button", "onClick": list(on_click)}] + list(extra)}


def popup_machine(name, wrong=False):
    """Hidden, shown with a small pop, closing with a shrink; the gate's also shakes its slots and keys on a wrong
    year."""
    def frame_scale(keys):
        return [curve("Panel/Frame", f"localScale.{axis}", keys) for axis in "xy"]
    hidden = clip("Clips/PopUp/Hidden.json", 0.1, [curve("Panel", "active", [(0, 0)])])
    shown = clip("Clips/PopUp/Shown.json", 0.3, [curve("Panel", "active", [(0, 1)])] + frame_scale([(0, 0.7), (0.2, 1.05), (0.3, 1)]))
    closing = clip("Clips/PopUp/Closing.json", 0.3, [curve("Panel", "active", [(0, 1)])] + frame_scale([(0, 1), (0.3, 0.6)]))
    states = [{"name": "Hidden", "clip": hidden}, {"name": "Shown", "clip": shown},
              {"name": "Closing", "clip": closing, "transitions": [after("Hidden")]}]
    triggers, any_state = ["Show", "Hide"], [on("Show", "Shown"), on("Hide", "Closing")]
    if wrong:
        # A wrong year is answered plainly: the slots (cleared at once) and the keys shake hard, with a
        # short sound; the row is lifted back where it stands after.
        shake = [(t * 0.05, [0, -30, 30, -22, 22, -12, 12, -5, 0][t]) for t in range(9)]
        clip_wrong = clip("Clips/PopUp/Wrong.json", 0.4, [curve("Panel", "active", [(0, 1)]),
                                                           curve("Panel/Frame/Answers", "localPosition.x", shake),
                                                           curve("Panel/Frame/Keys", "localPosition.x", shake)])
        # Back to the open panel as it stands, without popping it again.
        steady = clip("Clips/PopUp/Open.json", 0.1, [curve("Panel", "active", [(0, 1)])] + frame_scale([(0, 1)]))
        states += [{"name": "Wrong", "clip": clip_wrong, "transitions": [after("Open")]}, {"name": "Open", "clip": steady}]
        triggers.append("Wrong")
        any_state.append(on("Wrong", "Wrong"))
    return controller(f"Controllers/PopUp/{name}.json", triggers, states, "Hidden", any_state)


def popup_template(name, component, frame_picture, frame_size, frame_children, sounds=(), machine="PopUp",
                   extra_components=()):
    """A pop-up: its canvas and component on the root, a panel (shown by the "show" interaction, hidden at
    the end of "hide") with a dimmed backdrop that takes every tap, and the framed content."""
    sound_objects = [{"name": sound, "components": [sound_source(sound, playOnAwake=False)]}
                     for sound in ("PopUpOpen",) + tuple(sounds)]
    play = lambda sound: call(f"Sounds/{sound}", "AudioSource", "Play")
    entries = [{"name": {"value": "show"}, "triggers": [{"item": ".", "trigger": "Show"}], "events": [play("PopUpOpen")]},
               {"name": {"value": "hide"}, "triggers": [{"item": ".", "trigger": "Hide"}]}]
    if "GateWrong" in sounds:
        entries += [{"name": {"value": "wrong"}, "triggers": [{"item": ".", "trigger": "Wrong"}], "events": [play("GateWrong")]},
                    {"name": {"value": "right"}, "events": [play("GateRight")]}]
    fire = lambda entry: {"controller": ".:InteractionController", "selectedValues": [{"selectedValue": entry}]}
    component = dict(component, panel="Panel", onShow=[fire("show")], onQuit=[fire("hide")])
    if "GateWrong" in sounds:
        component.update(onWrongAnswer=[fire("wrong")], onRightAnswer=[fire("right")])
    frame = {"name": "Frame", "transform": rect(sizeDelta=frame_size),
             "components": [image(f"Pictures/PopUp/{frame_picture}.png")], "children": frame_children}
    write(f"Templates/PopUp/{name}.json", {"object": {
        "name": name, "transform": rect(),
        "components": [{"type": "Canvas"},
                       {"type": "CanvasScaler", "uiScaleMode": "ScaleWithScreenSize", "referenceResolution": POPUP_REFERENCE,
                        "matchWidthOrHeight": 1},
                       {"type": "Animator", "runtimeAnimatorController": asset(f"Controllers/PopUp/{machine}.json")},
                       {"type": "InteractionController", "resources": entries}, component] + list(extra_components),
        "children": [{"name": "Panel", "active": False, "transform": rect(anchorMin=[0, 0], anchorMax=[1, 1], sizeDelta=[0, 0]),
                      "children": [stretch("Blocker", [image(color=[0.08, 0.1, 0.2, 0.55], raycast=True)]), frame]},
                     {"name": "Sounds", "children": sound_objects}]}})
    return asset(f"Templates/PopUp/{name}.json")


def close_button(path, frame_size):
    return picture_button("Close", "Close", [frame_size[0] / 2 - 40, frame_size[1] / 2 - 40], 96)


def gate_template():
    """The parental gate: the question, four answer slots with the erase key beside them, and ten digit keys
    of 100 canvas units (100 px on a 1280 x 720 screen: 1.7 cm on a 10-inch tablet)."""
    size = [1160, 640]
    row = {"type": "HorizontalLayoutGroup", "childAlignment": "MiddleCenter", "childControlWidth": False,
           "childControlHeight": False, "childForceExpandWidth": False, "childForceExpandHeight": False}
    slot = {"name": "Slot", "transform": rect(sizeDelta=[90, 110]), "components": [image("Pictures/PopUp/Slot.png")],
            "children": [{"name": "Number", "active": False, "transform": rect(anchorMin=[0, 0], anchorMax=[1, 1], sizeDelta=[0, 0]),
                          "components": [text("0", 64)]},
                         {"name": "Marker", "transform": rect(anchoredPosition=[0, -30], sizeDelta=[50, 12]),
                          "components": [image("Pictures/PopUp/Marker.png")]}]}
    key = {"name": "Key", "transform": rect(sizeDelta=[100, 100]),
           "components": [image("Pictures/PopUp/Key.png", raycast=True), {"type": "Button"}],
           "children": [{"name": "Digit", "transform": rect(anchorMin=[0, 0], anchorMax=[1, 1], sizeDelta=[0, 0], anchoredPosition=[0, 3]),
                         "components": [text("0", 56, [0.18, 0.3, 0.45, 1])]}]}
    children = [
        {"name": "Question", "transform": rect(anchoredPosition=[0, 238], sizeDelta=[940, 84]),
         "components": popup_text("GateQuestion", 40)},
        # What the answer opens, told by each request.
        {"name": "Purpose", "active": False, "transform": rect(anchoredPosition=[0, 172], sizeDelta=[940, 48]),
         "components": [text("", 32, [0.55, 0.33, 0.15, 1])]},
        {"name": "Answers", "transform": rect(anchoredPosition=[0, 90], sizeDelta=[420, 120]),
         "components": [dict(row, spacing=16)], "children": [slot]},
        {"name": "Erase", "transform": rect(anchoredPosition=[330, 90], sizeDelta=[100, 100]),
         "children": [{"name": "Key", "transform": rect(anchorMin=[0, 0], anchorMax=[1, 1], sizeDelta=[0, 0]),
                       "components": [image("Pictures/PopUp/Erase.png", raycast=True), {"type": "Button"}]}]},
        {"name": "Keys", "transform": rect(anchoredPosition=[0, -90], sizeDelta=[1100, 110]),
         "components": [dict(row, spacing=10)], "children": [key]},
        {"name": "Note", "transform": rect(anchoredPosition=[0, -215], sizeDelta=[940, 100]),
         "components": popup_text("GateNote", 28, [0.45, 0.35, 0.25, 1])},
        close_button("ParentalGate", size)]
    return popup_template("ParentalGate", {
        "type": "ParentalCheckManager", "delayQuit": 0.35, "buttonsQuit": ["Panel/Frame/Close:Button"],
        "rootAnswers": "Panel/Frame/Answers", "rootButtons": "Panel/Frame/Keys", "purpose": "Panel/Frame/Purpose:Text",
        "buttonErase": "Panel/Frame/Erase", "delayCheck": 0.15,
        "yearRange": {"limitMin": 0, "limitMax": 150, "min": 18, "max": 100}},
        "Panel", size, children, ("GateWrong", "GateRight"), "ParentalGate")


def question_template(name, component, question, yes, no, no_closes=True, size=(780, 480), extra_components=(),
                      question_size=46):
    """A small pop-up: a question (an entry of POPUP_TEXTS) and two large picture buttons (no reading needed),
    `yes` on the left and `no` on the right; the close button, and `no` unless told otherwise, close it. The
    question stands between the buttons and the frame's top, clear of the close button in the corner."""
    yes_name, yes_picture, yes_calls, yes_extra = yes
    no_name, no_picture = no
    children = [{"name": "Question", "transform": rect(anchoredPosition=[0, 120], sizeDelta=[580, 140]),
                 "components": popup_text(question, question_size)},
                picture_button(yes_name, yes_picture, [-150, -60], 200, yes_calls, yes_extra),
                picture_button(no_name, no_picture, [150, -60], 200),
                close_button(name, list(size))]
    frame = "Panel/Frame"
    closers = ([f"{frame}/{no_name}:Button"] if no_closes else []) + [f"{frame}/Close:Button"]
    component = dict(component, delayQuit=0.35, buttonsQuit=closers)
    return popup_template(name, component, "SmallPanel", list(size), children, extra_components=extra_components)


# The grown-ups' information pop-up: its tabs and their pages (texts in INFO_TEXTS: "<Page>Tab" and "<Page>").
INFO_PAGES = ["About", "Privacy", "Contact", "Sound"]
SUPPORT_MAIL = "support@brambleton.example"


def audio_switch_objects(page):
    """The music and sound switches of the grown-ups' corner: a switch each, on the side where its label starts
    (mirrored in right-to-left languages)."""
    switches = []
    for index, (name, music) in enumerate([("Music", True), ("Sounds", False)]):
        path = f"{page}/{name}"
        switches.append({"name": name, "transform": rect(anchorMin=[0.5, 1], anchorMax=[0.5, 1], anchoredPosition=[0, -250 - 120 * index],
                                                          sizeDelta=[420, 100]),
                         "components": [image(color=[1, 0.93, 0.78, 1], raycast=True),
                                        {"type": "Button", "onClick": [call(path, "AudioSwitchToggle", "Toggle")]},
                                        {"type": "AudioSwitchToggle", "music": music, "mark": f"{path}/Box/Mark"}],
                         # A switch: a grey track with its knob on the off side, covered while on by a green
                         # one with its knob on the on side.
                         "children": [{"name": "Box", "transform": rect(anchorMin=[0, 0.5], anchorMax=[0, 0.5], anchoredPosition=[90, 0],
                                                                        sizeDelta=[140, 70]),
                                       "components": [image("Pictures/PopUp/SwitchOff.png")],
                                       "children": [{"name": "Mark", "transform": rect(anchorMin=[0, 0], anchorMax=[1, 1], sizeDelta=[0, 0]),
                                                     "components": [image("Pictures/PopUp/SwitchOn.png")]}]},
                                      {"name": "Label", "transform": rect(anchorMin=[0, 0], anchorMax=[1, 1], anchoredPosition=[90, 0],
                                                                          sizeDelta=[-180, 0]),
                                       "components": translated_text("Info", name, 40, alignment="MiddleLeft")}]})
    return switches


def info_template():
    """Tabs across the top of the frame; each shows its own scrolling page and hides the others."""
    size = [1160, 640]
    pages = "Panel/Frame/Pages"
    tabs, page_objects = [], []
    for index, name in enumerate(INFO_PAGES):
        # A tab shows its page and marks itself open (a lighter face joined to the page by a bar); being the
        # last one pressed tints nothing.
        shows = [call(f"{pages}/{other}", "GameObject", "SetActive", other == name) for other in INFO_PAGES] + \
                [call(f"Panel/Frame/Tabs/{other}/Open", "GameObject", "SetActive", other == name) for other in INFO_PAGES]
        tabs.append({"name": name, "transform": rect(sizeDelta=[230, 80]),
                     "components": [image(color=[0.93, 0.82, 0.62, 1], raycast=True),
                                    {"type": "Button", "onClick": shows,
                                     "colors": {"selectedColor": [1, 1, 1, 1], "highlightedColor": [1, 1, 1, 1]}}],
                     "children": [{"name": "Open", "active": index == 0,
                                   "transform": rect(anchorMin=[0, 0], anchorMax=[1, 1], sizeDelta=[0, 0]),
                                   "components": [image(color=[1, 0.97, 0.9, 1])],
                                   "children": [{"name": "Bar", "transform": rect(anchorMin=[0, 0], anchorMax=[1, 0], pivot=[0.5, 0],
                                                                                  sizeDelta=[0, 10]),
                                                 "components": [image(color=[0.55, 0.78, 0.5, 1])]}]},
                                  stretch("Label", translated_text("Info", f"{name}Tab", 30))]})
        content = [{"name": "Text", "transform": rect(anchorMin=[0, 1], anchorMax=[1, 1], pivot=[0.5, 1], sizeDelta=[-40, 760],
                                                        anchoredPosition=[0, -10]),
                    "components": translated_text("Info", name, 30, alignment="UpperLeft")}]
        if name == "Contact":
            content.append({"name": "Mail", "transform": rect(anchorMin=[0.5, 1], anchorMax=[0.5, 1], anchoredPosition=[0, -260],
                                                                sizeDelta=[380, 90]),
                             "components": [image(color=[0.55, 0.78, 0.5, 1], raycast=True), {"type": "Button"},
                                            {"type": "SendMail", "email": SUPPORT_MAIL, "subject": "Nookfinder",
                                             "platform": "Desktop",
                                             "writingInstructions": localized_data("Info", "MailInstruction"),
                                             "gatePurpose": localized_data("PopUps", "GateMail")}],
                             "children": [stretch("Label", translated_text("Info", "WriteToUs", 36, [1, 1, 1, 1]))]})
        if name == "Sound":
            content += audio_switch_objects(f"{pages}/{name}/Viewport/Content")
        page_objects.append({"name": name, "active": index == 0, "transform": rect(anchorMin=[0, 0], anchorMax=[1, 1], sizeDelta=[0, 0]),
                             "components": [image(color=[1, 1, 1, 0], raycast=True),
                                            {"type": "ScrollRect", "content": f"{pages}/{name}/Viewport/Content:RectTransform",
                                             "viewport": f"{pages}/{name}/Viewport:RectTransform", "horizontal": False,
                                             "vertical": True, "movementType": "Clamped"}],
                             "children": [{"name": "Viewport", "transform": rect(anchorMin=[0, 0], anchorMax=[1, 1], sizeDelta=[0, 0]),
                                           "components": [{"type": "RectMask2D"}],
                                           "children": [{"name": "Content", "transform": rect(anchorMin=[0, 1], anchorMax=[1, 1], pivot=[0.5, 1],
                                                                                               sizeDelta=[0, 800]),
                                                         "children": content}]}]})
    row = {"type": "HorizontalLayoutGroup", "childAlignment": "MiddleCenter", "spacing": 20, "childControlWidth": False,
           "childControlHeight": False, "childForceExpandWidth": False, "childForceExpandHeight": False}
    children = [{"name": "Tabs", "transform": rect(anchoredPosition=[0, 245], sizeDelta=[1000, 90]), "components": [row],
                 "children": tabs},
                {"name": "Pages", "transform": rect(anchoredPosition=[0, -45], sizeDelta=[1020, 460]), "children": page_objects},
                close_button("InfoMenu", size)]
    return popup_template("InfoMenu", {
        "type": "InfoMenu", "delayQuit": 0.35, "buttonsQuit": ["Panel/Frame/Close:Button"],
        "gatePurpose": localized_data("PopUps", "GateGrownUps"),
        "_tabsContainer": "Panel/Frame/Tabs", "_pagesContainer": "Panel/Frame/Pages"}, "Panel", size, children,
        extra_components=[{"type": "RTLTextAligner"},
                          {"type": "RTLLayoutMirror", "_rows": ["Panel/Frame/Tabs:HorizontalLayoutGroup"],
                           "_sides": [f"{pages}/Sound/Viewport/Content/{switch}/{part}:RectTransform"
                                      for switch in ("Music", "Sounds") for part in ("Box", "Label")]}])


def popup_templates():
    popup_machine("PopUp")
    popup_machine("ParentalGate", wrong=True)
    gate = gate_template()
    exit_popup = question_template("ExitConfirmation", {"type": "PopUpExit"}, "LeaveGame",
                                   ("Leave", "Leave", [call("Panel/Frame/Leave", "ExitApps", "Execute")],
                                    [{"type": "ExitApps"}]), ("Stay", "Play"))
    rate_me = question_template("RateMe", {"type": "RateMe", "_rateMeNow": "Panel/Frame/RateNow:Button",
                                           "gatePurpose": localized_data("PopUps", "GateStore"),
                                           "_remindMeLater": "Panel/Frame/Later:Button"},
                                "RateMe",
                                ("RateNow", "RateStar", [], []), ("Later", "Later"), no_closes=False, question_size=34)
    back_to_menu = question_template("BackToMenu", {"type": "PopUpBackToMenu", "loadMenu": ".:LoadScene"}, "BackToMenu",
                                     ("Home", "Home", [call(".", "PopUpBackToMenu", "GoToMenu")], []), ("Play", "Play"),
                                     extra_components=[{"type": "LoadScene", "sceneToLoad": "Main_Menu", "useTransition": True}])
    info = info_template()
    return {"gate": gate, "exit": exit_popup, "rateMe": rate_me, "backToMenu": back_to_menu, "info": info}


# ---- The menu ----

# A story shows the highest act won: 0 none, 1, 2, 3 all. Each look is the three buttons' faces.
LOOKS = {0: ["Available", "Locked", "Locked"], 1: ["Won", "Available", "Available"], 2: ["Won", "Won", "Available"],
         3: ["Won", "Won", "Won"], "Open": ["Available", "Available", "Available"]}
FACES = ["Locked", "Available", "Won"]
# The unlock animations a victory can name, by the look they end on.
UNLOCKS = [(f"ACT_Transition_{n}_Available_{suffix}", end) for n in (1, 2, 3)
           for suffix, end in (("to_2_Available", 1), ("to_3_Available", 2), ("to_3_Win", 3))]


# How long an unlock plays: long and big enough that a child sees which act opened.
UNLOCK_LENGTH = 1.4
# The finale of a story: its trophy lands on the card in a burst of light.
FINALE_LENGTH = 2.4


def look_curves(look, popping=()):
    curves = []
    for act, face in enumerate(LOOKS[look]):
        for name in FACES:
            curves.append(curve(f"Card/Acts/Act_{act}/Face/{name}", "active", [(0, 1 if name == face else 0)]))
        if act in popping:
            face_path = f"Card/Acts/Act_{act}/Face"
            curves += pop(face_path, UNLOCK_LENGTH, 1.6)
            curves.append(curve(face_path, "localEulerAngles.z", [(0, 0), (0.3, -12), (0.6, 10), (0.9, -6), (1.2, 3), (UNLOCK_LENGTH, 0)]))
    curves.append(curve("Card/Trophy", "active", [(0, 1 if look == 3 else 0)]))
    curves.append(curve("Card/Trophy/Glow", "active", [(0, 0)]))
    return curves


def finale_curves():
    """The story's trophy grows in, spins and settles while a glow bursts behind it."""
    t = FINALE_LENGTH
    grow = [(0, 0), (0.5, 0), (1.0, 1.5), (1.4, 0.9), (1.7, 1.1), (2.0, 1)]
    curves = [curve("Card/Trophy", f"localScale.{a}", grow) for a in "xy"]
    curves.append(curve("Card/Trophy", "localEulerAngles.z", [(0, 0), (0.5, -30), (1.0, 12), (1.4, -8), (1.8, 4), (t, 0)]))
    curves.append(curve("Card/Trophy/Glow", "active", [(0, 1), (t, 0)]))
    curves += [curve("Card/Trophy/Glow", f"localScale.{a}", [(0, 0.2), (0.9, 1.35), (t, 1.0)]) for a in "xy"]
    curves.append(curve("Card/Trophy/Glow", "localEulerAngles.z", [(0, 0), (t, 120)]))
    curves.append(curve("Card/Trophy/Glow", "color.a", [(0, 0), (0.8, 1), (1.8, 0.8), (t, 0)]))
    return curves


def story_machine():
    states, any_state, parameters = [], [], []
    for look in LOOKS:
        states.append({"name": f"Progress{look}", "clip": clip(f"Clips/Menu/Progress{look}.json", 0.1, look_curves(look))})
        any_state.append(on(f"Show{look}", f"Progress{look}"))
        parameters.append(f"Show{look}")
    for end in (1, 2, 3):
        changed = [act for act in range(ACTS) if LOOKS[end][act] != LOOKS[end - 1][act]]
        length, finale = (FINALE_LENGTH, finale_curves()) if end == 3 else (UNLOCK_LENGTH, [])
        curves = [c for c in look_curves(end, changed) if not (finale and c["path"].startswith("Card/Trophy") and c["property"] != "active")]
        curves = [c for c in curves if not (finale and c["path"] == "Card/Trophy/Glow")] + finale
        states.append({"name": f"Unlocking{end}", "clip": clip(f"Clips/Menu/Unlocking{end}.json", length, curves),
                       "transitions": [after(f"Progress{end}")]})
        any_state.append(on(f"Unlock{end}", f"Unlocking{end}"))
        parameters.append(f"Unlock{end}")
    return controller("Controllers/Menu/Story.json", parameters, states, "Progress0", any_state)


def transition_ids():
    ids = {name: f"act-transition-{index:02d}" for index, (name, _) in enumerate(UNLOCKS)}
    write("Data/StoryTransitions.json", {"type": "GUIDData", "data": {"_data": [{"name": n, "id": i} for n, i in ids.items()]}})
    return ids


def story_entries(path, ids):
    trigger = lambda name: [{"item": path, "trigger": name}]
    look = lambda name: {"name": {"value": f"progress-{name}"}, "triggers": trigger(f"Show{name}")}
    entries = [look(won) for won in range(4)]
    unlocks = [{"name": {"value": ids[name]}, "triggers": trigger(f"Unlock{end}")} for name, end in UNLOCKS]
    # Index 11 is the "every act won" look of the development shortcut; the unlock animations fill the places
    # around it; index 14 is every act open and none won (after "Delete Save").
    entries += unlocks[:7]
    entries.append({"name": {"value": "unlock-all"}, "triggers": trigger("Show3")})
    entries += unlocks[7:]
    entries.append(look("Open"))
    return entries


def act_button(story_path, story_name, act, machine):
    faces = [{"name": face, "active": face == LOOKS[0][act], "transform": rect(anchorMin=[0, 0], anchorMax=[1, 1], sizeDelta=[0, 0]),
              "components": [picture_or(f"Pictures/Menu/Act{face}.png", FACE_COLORS[face], preserveAspect=True)]} for face in FACES]
    return {"name": f"Act_{act}", "transform": rect(anchoredPosition=[(act - 1) * 300, 0], sizeDelta=[210, 210]),
            "components": [image(color=[1, 1, 1, 0], raycast=True),
                           {"type": "Button", "transition": "None",
                            "onClick": [call(f"{story_path}/Card/Acts/Act_{act}", "ButtonActScript", "Action")]},
                           {"type": "Animator", "runtimeAnimatorController": machine},
                           {"type": "LoadScene", "sceneToLoad": f"{story_name}_Act_{act + 1}", "useTransition": True},
                           {"type": "ButtonActScript",
                            "availableClipSound": {"item": asset("Banks/MenuSounds.json"), "index": 0},
                            "winClipSound": {"item": asset("Banks/MenuSounds.json"), "index": 2}}],
            "children": [{"name": "Face", "transform": rect(anchorMin=[0, 0], anchorMax=[1, 1], sizeDelta=[0, 0]), "children": faces},
                         {"name": "NumberPlate", "transform": rect(anchoredPosition=[0, -128], sizeDelta=[64, 52]),
                          "components": [image(color=[1, 0.97, 0.88, 0.9])],
                          "children": [{"name": "Number", "transform": rect(anchorMin=[0, 0], anchorMax=[1, 1], sizeDelta=[0, 0]),
                                        "components": [{"type": "Text", "text": str(act + 1), "fontSize": 40, "color": [0.3, 0.22, 0.15, 1],
                                                        "alignment": "MiddleCenter", "raycastTarget": False},
                                                       localised("ActNumbers", f"Act{act + 1}")]}]}]}


def trophy():
    """The trophy a story's card shows once its three acts are won, with the glow of its finale."""
    return {"name": "Trophy", "active": False,
            "transform": rect(anchorMin=[1, 1], anchorMax=[1, 1], anchoredPosition=[-150, -150], sizeDelta=[200, 217]),
            "children": [{"name": "Glow", "active": False, "transform": rect(sizeDelta=[300, 300]),
                          "components": [image("Pictures/Common/SoftParticle.png", [1, 0.86, 0.35, 0])]},
                         {"name": "Cup", "transform": rect(anchorMin=[0, 0], anchorMax=[1, 1], sizeDelta=[0, 0]),
                          "components": [image("Pictures/Menu/Trophy.png", preserveAspect=True)]}]}


def music_object(name):
    """The scene's looping music (Sounds/Music/NAME.ogg, a minute or more round), ducked under the finds' sounds."""
    return {"name": "Music", "components": [
        {"type": "AudioSource", "clip": asset(f"Sounds/Music/{name}.ogg"), "loop": True, "playOnAwake": False},
        {"type": "BackgroundMusic", "volume": 0.6, "duckedVolume": 0.2, "fadeSpeed": 2.5}]}


def menu_scene(popups):
    pressed = clip("Clips/Menu/ActPressed.json", 0.25, pop("Face", 0.25, 0.85))
    # The open act that comes first bounces when a locked act of its story is tapped: play me first.
    nudged = clip("Clips/Menu/ActNudged.json", 0.9, pop("Face", 0.3, 1.25) + [
        curve("Face", "localEulerAngles.z", [(0, 0), (0.3, 0), (0.4, 10), (0.55, -10), (0.7, 6), (0.9, 0)])])
    button_machine = controller("Controllers/Menu/ActButton.json", [], [
        {"name": "Idle"}, {"name": "BT_ACT_Pressed", "clip": pressed, "transitions": [after("Idle")]},
        {"name": "BT_ACT_Nudged", "clip": nudged, "transitions": [after("Idle")]}], "Idle")
    intro = clip("Clips/Menu/Intro.json", 0.6, [curve("Banner", f"localScale.{a}", [(0, 0.6), (0.4, 1.08), (0.6, 1)]) for a in "xy"])
    settled = clip("Clips/Menu/Scrollview.json", 0.1, [curve("Banner", f"localScale.{a}", [(0, 1)]) for a in "xy"])
    canvas_machine = controller("Controllers/Menu/MenuCanvas.json", [], [{"name": "Intro", "clip": intro},
                                                                         {"name": "Main_Menu_Canvas_Scrollview", "clip": settled}], "Intro")
    machine = story_machine()
    ids = transition_ids()
    stories = []
    for index, story in enumerate(STORIES):
        name, title = story[0], story[1]
        path = f"Canvas/ScrollView/Viewport/Content/Story_{index}"
        card = f"Pictures/Menu/Story{name}.png"
        stories.append({"name": f"Story_{index}", "transform": rect(sizeDelta=[1200, 600]),
                        "components": [{"type": "StoryUIHandler"}, {"type": "InteractionController", "resources": story_entries(path, ids)},
                                       {"type": "Animator", "runtimeAnimatorController": machine}],
                        "children": [{"name": "Card", "transform": rect(anchorMin=[0, 0], anchorMax=[1, 1], sizeDelta=[0, 0]),
                                      "components": [image(card if (CONTENT / card).exists() else None, [1, 1, 1, 1] if (CONTENT / card).exists() else [0.98, 0.93, 0.8, 1])],
                                      "children": [
                                          {"name": "TitlePlate", "transform": rect(anchorMin=[0.5, 1], anchorMax=[0.5, 1], anchoredPosition=[0, -62], sizeDelta=[560, 80]),
                                           "components": [image(color=[1, 0.97, 0.88, 0.9])],
                                           "children": [{"name": "Title", "transform": rect(anchorMin=[0, 0], anchorMax=[1, 1], sizeDelta=[0, 0]),
                                                         "components": [{"type": "Text", "text": title, "fontSize": 54, "color": [0.3, 0.2, 0.12, 1],
                                                                         "alignment": "MiddleCenter", "raycastTarget": False},
                                                                        localised("Stories", name)]}]},
                                          {"name": "Acts", "transform": rect(anchorMin=[0.5, 0], anchorMax=[0.5, 0], anchoredPosition=[0, 190], sizeDelta=[900, 240]),
                                           "children": [act_button(path, name, act, button_machine) for act in range(ACTS)]},
                                          trophy()]}]})
    background = opaque_picture("Pictures/Menu/Background")
    banner = "Pictures/Menu/Banner.png"
    scene = {"objects": [
        {"name": "Main Camera", "tag": "MainCamera", "transform": {"position": [0, 0, -10]},
         "components": [{"type": "Camera", "orthographicSize": 5, "backgroundColor": hex_color("#bfe7fa")}]},
        {"name": "Canvas", "transform": rect(),
         "components": [{"type": "Canvas"},
                        fitting_scaler([1920, 1080]),
                        {"type": "Animator", "runtimeAnimatorController": canvas_machine}],
         "children": [
             # The picture covers any screen shape keeping its proportions (the sun stays round in portrait).
             {"name": "Background", "transform": rect(anchorMin=[0, 0], anchorMax=[1, 1], sizeDelta=[0, 0]),
              "components": [image(background if (CONTENT / background).exists() else None, None if (CONTENT / background).exists() else [0.75, 0.9, 0.98, 1])]
              + ([{"type": "ProportionFitter", "aspectMode": "EnvelopeParent",
                   "aspectRatio": round(picture_size(background)[0] / picture_size(background)[1], 4)}] if (CONTENT / background).exists() else [])},
             {"name": "ScrollView", "transform": rect(anchorMin=[0, 0], anchorMax=[1, 1], sizeDelta=[0, -230], anchoredPosition=[0, -115]),
              "components": [image(color=[1, 1, 1, 0], raycast=True),
                             {"type": "ScrollRect", "content": "Canvas/ScrollView/Viewport/Content:RectTransform",
                              "viewport": "Canvas/ScrollView/Viewport:RectTransform", "horizontal": False, "vertical": True,
                              "movementType": "Elastic"},
                             {"type": "StoryListSnap", "scrollRect": "Canvas/ScrollView:ScrollRect"}],
              "children": [{"name": "Viewport", "transform": rect(anchorMin=[0, 0], anchorMax=[1, 1], sizeDelta=[0, 0]),
                            "components": [{"type": "RectMask2D"}],
                            "children": [{"name": "Content", "transform": rect(anchorMin=[0.5, 1], anchorMax=[0.5, 1], pivot=[0.5, 1], sizeDelta=[1300, 0]),
                                          "components": [{"type": "VerticalLayoutGroup", "spacing": 40, "padding": {"top": 20, "bottom": 60},
                                                          "childAlignment": "UpperCenter", "childControlWidth": False, "childControlHeight": False,
                                                          "childForceExpandWidth": False, "childForceExpandHeight": False},
                                                         {"type": "ContentSizeFitter", "verticalFit": "PreferredSize"}],
                                          "children": stories}]}]},
             {"name": "Banner", "transform": rect(anchorMin=[0.5, 1], anchorMax=[0.5, 1], anchoredPosition=[0, -115], sizeDelta=[900, 200]),
              "components": [image(banner)] if (CONTENT / banner).exists() else [],
              "children": [{"name": "Title", "transform": rect(anchorMin=[0, 0], anchorMax=[1, 1], sizeDelta=[0, 0], anchoredPosition=[0, 10]),
                            "components": [{"type": "Text", "text": "Nookfinder", "fontSize": 84, "color": [0.98, 0.97, 0.92, 1],
                                            "alignment": "MiddleCenter", "raycastTarget": False}, localised("Menu", "GameName")]}]},
             {"name": "DeleteSave", "transform": rect(anchorMin=[1, 0], anchorMax=[1, 0], pivot=[1, 0], anchoredPosition=[-30, 30], sizeDelta=[110, 110]),
              "components": [image("Pictures/Menu/DeleteSave.png" if (CONTENT / "Pictures/Menu/DeleteSave.png").exists() else None,
                                   None if (CONTENT / "Pictures/Menu/DeleteSave.png").exists() else [0.9, 0.5, 0.45, 1], raycast=True, preserveAspect=True),
                             {"type": "Button"}, {"type": "DeleteSaveCaller", "gatePurpose": localized_data("PopUps", "GateErase")}, {"type": "Enable_GameObject_Saves"}]},
             # The grown-ups' corner: the information pages, behind the gate.
             {"name": "GrownUps", "transform": rect(anchorMin=[0, 1], anchorMax=[0, 1], pivot=[0, 1], anchoredPosition=[30, -30], sizeDelta=[220, 90]),
              "components": [image(color=[1, 0.97, 0.88, 0.92], raycast=True), {"type": "Button"}, {"type": "InfoCaller"}],
              "children": [stretch("Caption", translated_text("Menu", "GrownUps", 34))]},
             # The promotion badge and the web-link button are dormant in this build: they remove themselves.
             {"name": "PromotionBadge", "transform": rect(anchorMin=[1, 1], anchorMax=[1, 1], pivot=[1, 1], anchoredPosition=[-30, -30], sizeDelta=[140, 140]),
              "components": [image(raycast=True), {"type": "Button"}, {"type": "AdsStamp", "_stampImage": "Canvas/PromotionBadge:Image"}]},
             {"name": "WebLink", "transform": rect(anchorMin=[0, 1], anchorMax=[0, 1], pivot=[0, 1], anchoredPosition=[280, -30], sizeDelta=[140, 90]),
              "components": [image(raycast=True), {"type": "Button"}, {"type": "LaunchLink", "link": "https://www.brambleton.example",
                                                                             "gatePurpose": localized_data("PopUps", "GateLink")}]}]},
        # The back key offers the exit confirmation; a third act won asks for a rating.
        {"name": "BackKey", "components": [{"type": "PopUpExitCaller"}]},
        {"template": popups["rateMe"]["asset"]},
        {"template": popups["info"]["asset"]},
        {"name": "Promotion", "components": [{"type": "AdsAssetsLoader"}]},
        {"name": "Menu", "components": [
            {"type": "MenuManager",
             "ArrayOfSTORY": [f"Canvas/ScrollView/Viewport/Content/Story_{i}" for i in range(len(STORIES))],
             "btActPlaySound": {"item": asset("Banks/MenuSounds.json"), "index": 0},
             "btActLockSound": {"item": asset("Banks/MenuSounds.json"), "index": 1},
             "erasedSound": {"item": asset("Banks/MenuSounds.json"), "index": 2},
             "canvasAnimator": "Canvas:Animator", "ContentTransform": "Canvas/ScrollView/Viewport/Content:RectTransform",
             "delay_StoryAnimation": 0.8,
             "transitions": [{"data": asset("Data/StoryTransitions.json"), "value": ids[name]} for name, _ in UNLOCKS]},
            {"type": "MainMenu_CheatScript", "ButtonPrefab": asset("Templates/Common/DevButton.json"), "MenuCanvas": "Canvas:Canvas",
             # In the top right corner, clear of the grown-ups' button in the top left.
             "CornerTopRight": [0.835, 0.99], "CornerBottomLeft": [0.685, 0.93],
             "DeleteButtonCornerTopRight": [0.995, 0.99], "DeleteButtonCornerBottomLeft": [0.845, 0.93], "menuManager": "Menu:MenuManager"}]}]}
    scene["objects"].append(music_object("Menu"))
    write("Scenes/Main_Menu.json", scene)


# The store page of each platform the game ships on (the rating request opens it). Platforms are flags
# written as numbers: IOS 2, ANDROID 4, AMAZON 8, SAMSUNG 16.
STORE_LINKS = [{"platform": 2, "link": ""},
               {"platform": 4, "link": "https://play.google.com/store/apps/details?id=com.brambleton.nookfinder"},
               {"platform": 8, "link": ""}, {"platform": 16, "link": ""}]


def promotion_test_scene(popups):
    """Not in the build list: the promotion panel, its badge, the web link and the package loader, all live
    (the shipped menu holds them dormant). Tests point the panel at a server of their own."""
    size = [1160, 640]
    icons = []
    for index in range(6):
        column, line = index % 3, index // 3
        icons.append({"name": f"Icon{index}", "transform": rect(anchoredPosition=[-420 + column * 170, 90 - line * 190], sizeDelta=[150, 150]),
                      "components": [image(color=[1, 1, 1, 0.001], raycast=True), {"type": "Button"},
                                     {"type": "LaunchLink", "removeOnCreate": False}],
                      "children": [stretch("Picture", [image(color=[1, 1, 1, 1])])]})
    screen = {"name": "Video", "transform": rect(anchoredPosition=[250, -10], sizeDelta=[480, 320]),
              "components": [{"type": "RawImage", "color": [1, 1, 1, 1], "raycastTarget": True},
                             sound_source(playOnAwake=False), {"type": "VideoPlayer", "audioTarget": "Panel/Frame/Video:AudioSource"},
                             {"type": "Button"}, {"type": "LaunchLink", "removeOnCreate": False}]}
    children = [{"name": "Title", "transform": rect(anchoredPosition=[0, 250], sizeDelta=[900, 80]),
                 "components": [text("More games for little explorers", 44)]},
                {"name": "Icons", "transform": rect(), "children": icons},
                screen,
                close_button("AdsPanel", size)]
    frame = "Panel/Frame"
    panel = popup_template("AdsPanel", {
        "type": "AdsDownloader", "delayQuit": 0.35, "buttonsQuit": [f"{frame}/Close:Button"],
        "_link": "https://promotion.brambleton.example",
        "appIdentifiers": [["com.brambleton.app0"], ["com.brambleton.app1"], ["com.brambleton.app2"],
                           ["com.brambleton.nookfinder"], ["com.brambleton.app4"], ["com.brambleton.app5"], ["com.brambleton.app6"]],
        "videoScreen": f"{frame}/Video:RawImage", "videoAdLink": f"{frame}/Video:LaunchLink",
        "adsVideoPlayer": f"{frame}/Video:VideoPlayer",
        "app_Icons": [f"{frame}/Icons/Icon{index}" for index in range(6)]}, "Panel", size, children)
    write("Scenes/PromotionTest.json", {"objects": [
        {"name": "Main Camera", "tag": "MainCamera", "transform": {"position": [0, 0, -10]},
         "components": [{"type": "Camera", "orthographicSize": 5, "backgroundColor": hex_color("#bfe7fa")}]},
        {"template": panel["asset"]},
        {"name": "Canvas", "transform": rect(),
         "components": [{"type": "Canvas"},
                        {"type": "CanvasScaler", "uiScaleMode": "ScaleWithScreenSize", "referenceResolution": [1920, 1080], "matchWidthOrHeight": 0.5}],
         "children": [
             {"name": "PromotionBadge", "transform": rect(anchorMin=[1, 1], anchorMax=[1, 1], pivot=[1, 1], anchoredPosition=[-30, -30], sizeDelta=[140, 140]),
              "components": [image(raycast=True), {"type": "Button", "onClick": [call("Canvas/PromotionBadge", "AdsStamp", "DisplayAdsPanel")]},
                             {"type": "AdsStamp", "removeOnCreate": False, "_stampImage": "Canvas/PromotionBadge:Image"}]},
             {"name": "WebLink", "transform": rect(anchorMin=[0, 1], anchorMax=[0, 1], pivot=[0, 1], anchoredPosition=[30, -30], sizeDelta=[220, 90]),
              "components": [image(color=[1, 0.97, 0.88, 0.92], raycast=True), {"type": "Button"},
                             {"type": "LaunchLink", "removeOnCreate": False, "link": "https://www.brambleton.example"}],
              "children": [stretch("Label", [text("Our website", 30)])]}]},
        {"name": "Packages", "components": [{"type": "AdsAssetsLoader", "removeOnCreate": False,
                                             "link": "https://packages.brambleton.example"}]}]})


def start_scene():
    write("Scenes/Start.json", {"objects": [
        {"name": "Main Camera", "tag": "MainCamera", "transform": {"position": [0, 0, -10]},
         "components": [{"type": "Camera", "orthographicSize": 5, "backgroundColor": hex_color("#fdf1d6")}]},
        {"name": "Services", "components": [{"type": "SaveManager"}, {"type": "PooledAudioManager"}, {"type": "GlobalSoundEmmiter"},
                                            {"type": "RateMe_Linker", "_storeLinks": STORE_LINKS}]},
        {"template": "Templates/Common/TransitionScreen.json"},
        {"name": "Canvas", "transform": rect(), "components": [{"type": "Canvas"},
            {"type": "CanvasScaler", "uiScaleMode": "ScaleWithScreenSize", "referenceResolution": [1920, 1080], "matchWidthOrHeight": 0.5}],
         "children": [{"name": "Title", "transform": rect(sizeDelta=[1200, 200]),
                       "components": [{"type": "Text", "text": "Nookfinder", "fontSize": 110, "color": [0.45, 0.3, 0.18, 1],
                                       "alignment": "MiddleCenter", "raycastTarget": False}, localised("Menu", "GameName")]}]},
        {"name": "Start", "components": [{"type": "LoadScene", "sceneToLoad": "Main_Menu", "useTransition": True, "loadOnAwake": True}]}]})


def main():
    translations_asset()
    machines = shared_act_machines()
    popups = popup_templates()
    common_templates(machines, popups)
    moving_scenery_assets()
    scenes = ["Scenes/Start.json", "Scenes/Main_Menu.json"]
    for story in STORIES:
        for act in range(1, ACTS + 1):
            art_story, character, items, collectibles = act_art(story[0], act)
            templates = {"character": character_template(art_story, character, machines),
                         "items": [thing_template(art_story, "unique", name, machines) for name in items],
                         "collectibles": [thing_template(art_story, "collectible", name, machines) for name in collectibles]}
            TEMPLATES[(story[0], act)] = templates
            act_scene(story, act, machines, templates, popups)
            scenes.append(f"Scenes/{story[0]}_Act_{act}.json")
    menu_scene(popups)
    promotion_test_scene(popups)
    start_scene()
    write("BuildList.json", {"scenes": scenes + ["Scenes/Sample.json"]})


if __name__ == "__main__":
    main()
