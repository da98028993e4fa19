<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ru">
<context>
    <name>BackupArchive</name>
    <message>
        <source>уровней: %1, историй: %2, раскрасок: %3, наклеек: %4</source>
        <translation>levels: %1, stories: %2, coloured pages: %3, stickers: %4</translation>
    </message>
    <message>
        <source>Этот файл слишком большой для копии Зельворов.</source>
        <translation>This file is too big to be a Zelvory backup.</translation>
    </message>
    <message>
        <source>Копия повреждена или записана не до конца. Ничего не изменено.</source>
        <translation>The backup is damaged or was not written to the end. Nothing was changed.</translation>
    </message>
    <message>
        <source>Это не копия Зельворов. Ничего не изменено.</source>
        <translation>This is not a Zelvory backup. Nothing was changed.</translation>
    </message>
    <message>
        <source>Копия сделана более новой версией приложения. Обновите приложение.</source>
        <translation>The backup was made by a newer version of the app. Please update the app.</translation>
    </message>
    <message>
        <source>Копия повреждена. Ничего не изменено.</source>
        <translation>The backup is damaged. Nothing was changed.</translation>
    </message>
    <message>
        <source>Копия повреждена: она не совпадает со своей контрольной суммой. Ничего не изменено.</source>
        <translation>The backup is damaged: it does not match its checksum. Nothing was changed.</translation>
    </message>
</context>
<context>
    <name>BackupKeeper</name>
    <message>
        <source>Не удалось сохранить копию: %1</source>
        <translation>Could not save the backup: %1</translation>
    </message>
    <message>
        <source>Файл копии не найден.</source>
        <translation>The backup file was not found.</translation>
    </message>
    <message>
        <source>Этот файл слишком большой для копии Зельворов.</source>
        <translation>This file is too big to be a Zelvory backup.</translation>
    </message>
    <message>
        <source>Не удалось открыть файл: %1</source>
        <translation>Could not open the file: %1</translation>
    </message>
    <message>
        <source>Не удалось сохранить копию нынешних успехов, ничего не изменено: %1</source>
        <translation>Could not back up the current progress, so nothing was changed: %1</translation>
    </message>
    <message>
        <source>Не удалось записать %1: %2</source>
        <translation>Could not write %1: %2</translation>
    </message>
</context>
<context>
    <name>ForestAdventureScreen</name>
    <message numerus="yes">
        <source>%n добрых дел</source>
        <translation>
            <numerusform>%n good deed</numerusform>
            <numerusform>%n good deeds</numerusform>
        </translation>
    </message>
    <message>
        <source>Моя поляна</source>
        <translation>My meadow</translation>
    </message>
    <message>
        <source>ЛЕСНЫЕ ПРИКЛЮЧЕНИЯ</source>
        <translation>FOREST ADVENTURES</translation>
    </message>
    <message>
        <source>✓ История пройдена</source>
        <translation>✓ Story done</translation>
    </message>
    <message>
        <source>Начать историю</source>
        <translation>Start the story</translation>
    </message>
    <message>
        <source>Помочь друзьям ›</source>
        <translation>Help our friends ›</translation>
    </message>
    <message>
        <source>Выбрать другую историю</source>
        <translation>Choose another story</translation>
    </message>
    <message>
        <source>Попробовать режим «Умею сам»</source>
        <translation>Try “I can do it”</translation>
    </message>
    <message>
        <source>Друзья собрались на праздник! Выбери украшение для своей поляны.</source>
        <translation>Our friends have come to the party! Choose a decoration for your meadow.</translation>
    </message>
</context>
<context>
    <name>ForestCelebrationScreen</name>
    <message>
        <source>%1 — готово!</source>
        <translation>%1 — all done!</translation>
    </message>
    <message>
        <source>С твоей помощью всё получилось! Пора праздновать!</source>
        <translation>With your help, it all worked out! Time to celebrate!</translation>
    </message>
    <message>
        <source>Выбрать подарок для поляны</source>
        <translation>Choose a gift for the meadow</translation>
    </message>
    <message>
        <source>Спасибо! Все друзья собрались вместе. Выбери подарок для своей поляны.</source>
        <translation>Thank you! All our friends are together now. Choose a gift for your meadow.</translation>
    </message>
</context>
<context>
    <name>ForestJourney</name>
    <message>
        <source>Не удалось сохранить мир леса: %1</source>
        <translation>Could not save the forest world: %1</translation>
    </message>
    <message>
        <source>Продолжить историю ›</source>
        <translation>Go on with the story ›</translation>
    </message>
    <message>
        <source>Давай попробуем вместе. Посмотри на подсказку.</source>
        <translation>Let&apos;s try it together. Look at the hint.</translation>
    </message>
</context>
<context>
    <name>ForestMeadowScreen</name>
    <message>
        <source>‹ Все игры</source>
        <translation>‹ All games</translation>
    </message>
    <message>
        <source>Альбом</source>
        <translation>Album</translation>
    </message>
    <message>
        <source>Выбран предмет: %1</source>
        <translation>You picked: %1</translation>
    </message>
    <message>
        <source>Приключения</source>
        <translation>Adventures</translation>
    </message>
    <message>
        <source>Расставить</source>
        <translation>Arrange</translation>
    </message>
    <message>
        <source>Сменить цвет</source>
        <translation>New colour</translation>
    </message>
    <message>
        <source>Продолжить</source>
        <translation>Continue</translation>
    </message>
    <message>
        <source>МОЯ ЛЕСНАЯ ПОЛЯНА</source>
        <translation>MY FOREST MEADOW</translation>
    </message>
    <message>
        <source>Твои украшения и раскрашенные друзья</source>
        <translation>Your decorations and the friends you coloured</translation>
    </message>
    <message>
        <source>Нажми на украшение — оно оживёт. Кнопка «Расставить» позволяет двигать предметы.</source>
        <translation>Press a decoration, and it comes to life. The “Arrange” button lets you move things around.</translation>
    </message>
    <message>
        <source>Перетаскивай украшения пальцем</source>
        <translation>Drag the decorations with your finger</translation>
    </message>
    <message>
        <source>Нажми на предмет, чтобы оживить его</source>
        <translation>Press a thing to bring it to life</translation>
    </message>
    <message>
        <source>Сначала нажми на украшение</source>
        <translation>First press a decoration</translation>
    </message>
    <message>
        <source>Это твоя поляна. Раскрашенные друзья и выбранные украшения живут здесь.</source>
        <translation>This is your meadow. The friends you coloured and the decorations you chose live here.</translation>
    </message>
    <message>
        <source>Тебе подарок! Выбери украшение по картинке.</source>
        <translation>A gift for you! Choose a decoration by its picture.</translation>
    </message>
</context>
<context>
    <name>ForestOptionsScreen</name>
    <message numerus="yes">
        <source>%n пар</source>
        <translation>
            <numerusform>%n pair</numerusform>
            <numerusform>%n pairs</numerusform>
        </translation>
    </message>
    <message>
        <source>Парочки: вместе</source>
        <translation>Pairs: together</translation>
    </message>
    <message>
        <source>Парочки: соревнование</source>
        <translation>Pairs: take turns to win</translation>
    </message>
    <message numerus="yes">
        <source>%n деталей</source>
        <translation>
            <numerusform>%n piece</numerusform>
            <numerusform>%n pieces</numerusform>
        </translation>
    </message>
    <message>
        <source>Рыбалка: ведём крючок</source>
        <translation>Fishing: move the hook</translation>
    </message>
    <message>
        <source>Рыбалка: нажимаем на рыбку</source>
        <translation>Fishing: tap the fish</translation>
    </message>
    <message>
        <source>Первые шаги</source>
        <translation>First steps</translation>
    </message>
    <message>
        <source>Умею сам</source>
        <translation>I can do it</translation>
    </message>
    <message>
        <source>КАК БУДЕМ ИГРАТЬ?</source>
        <translation>HOW SHALL WE PLAY?</translation>
    </message>
    <message>
        <source>Спокойно, с подсказками и без гонки</source>
        <translation>Calm, with hints and no rush</translation>
    </message>
    <message>
        <source>По уровню</source>
        <translation>By level</translation>
    </message>
    <message>
        <source>Парочки: сколько пар?</source>
        <translation>Pairs: how many pairs?</translation>
    </message>
    <message>
        <source>Пазлы: детали для любой картинки</source>
        <translation>Puzzles: pieces for every picture</translation>
    </message>
</context>
<context>
    <name>GameHubScreen</name>
    <message>
        <source>НОВИНКА · 3D</source>
        <translation>NEW · 3D</translation>
    </message>
    <message>
        <source>Моя поляна</source>
        <translation>My meadow</translation>
    </message>
    <message>
        <source>Мой альбом</source>
        <translation>My album</translation>
    </message>
    <message>
        <source>Приключения</source>
        <translation>Adventures</translation>
    </message>
    <message>
        <source>Продолжить</source>
        <translation>Continue</translation>
    </message>
    <message>
        <source>♫  ДИСКОТЕКА</source>
        <translation>♫  DISCO</translation>
    </message>
    <message>
        <source>Умею сам?</source>
        <translation>On my own?</translation>
    </message>
    <message>
        <source>Как играть</source>
        <translation>How to play</translation>
    </message>
    <message>
        <source>♫  МУЗЫКА</source>
        <translation>♫  MUSIC</translation>
    </message>
    <message>
        <source>♫  ВЫКЛ</source>
        <translation>♫  OFF</translation>
    </message>
    <message>
        <source>●  ЗВУКИ</source>
        <translation>●  SOUNDS</translation>
    </message>
    <message>
        <source>○  ВЫКЛ</source>
        <translation>○  OFF</translation>
    </message>
    <message>
        <source>Подсказки: вкл</source>
        <translation>Hints: on</translation>
    </message>
    <message>
        <source>Подсказки: выкл</source>
        <translation>Hints: off</translation>
    </message>
    <message>
        <source>СЕМЕЧКИ %1/3 · РЕКОРД %2</source>
        <translation>SEEDS %1/3 · BEST %2</translation>
    </message>
    <message>
        <source>∞  СВОБОДНАЯ ИГРА</source>
        <translation>∞  FREE PLAY</translation>
    </message>
    <message>
        <source>★  ПРОЙДЕНО %1 ИЗ %2</source>
        <translation>★  COMPLETED %1 OF %2</translation>
    </message>
    <message>
        <source>Волшебная камера</source>
        <translation>Magic Camera</translation>
    </message>
    <message>
        <source>Примеряй маски добавляй эффекты и делай снимки</source>
        <translation>Try on masks, add effects and take photos</translation>
    </message>
    <message>
        <source>Игра</source>
        <translation>Game</translation>
    </message>
    <message>
        <source>ИГРАТЬ</source>
        <translation>PLAY</translation>
    </message>
    <message>
        <source>УРОВНИ</source>
        <translation>LEVELS</translation>
    </message>
    <message>
        <source>СТРАНИЦА %1 ИЗ %2</source>
        <translation>PAGE %1 OF %2</translation>
    </message>
</context>
<context>
    <name>JourneyScreen</name>
    <message>
        <source>‹ Все игры</source>
        <translation>‹ All games</translation>
    </message>
</context>
<context>
    <name>LevelSelectScreen</name>
    <message>
        <source>Выбери открытую страничку</source>
        <translation>Choose an open page</translation>
    </message>
    <message>
        <source>★  Пройдено %1 из %2</source>
        <translation>★  Completed %1 of %2</translation>
    </message>
    <message>
        <source>★ пройдено       ☆ можно играть       — пока закрыто</source>
        <translation>★ completed       ☆ ready to play       — locked</translation>
    </message>
    <message>
        <source>ГОТОВО</source>
        <translation>DONE</translation>
    </message>
    <message>
        <source>ИГРАТЬ</source>
        <translation>PLAY</translation>
    </message>
    <message>
        <source>ЗАКРЫТО</source>
        <translation>LOCKED</translation>
    </message>
    <message>
        <source>УРОВНИ %1–%2</source>
        <translation>LEVELS %1–%2</translation>
    </message>
</context>
<context>
    <name>MeadowRewardPanel</name>
    <message>
        <source>Выбери подарок для поляны</source>
        <translation>Choose a gift for the meadow</translation>
    </message>
    <message>
        <source>Позже</source>
        <translation>Later</translation>
    </message>
</context>
<context>
    <name>MeadowRules</name>
    <message>
        <source>Качели</source>
        <translation>Swing</translation>
    </message>
    <message>
        <source>Клумба</source>
        <translation>Flower bed</translation>
    </message>
    <message>
        <source>Фонарик</source>
        <translation>Lantern</translation>
    </message>
    <message>
        <source>Столик</source>
        <translation>Table</translation>
    </message>
    <message>
        <source>Гнездо</source>
        <translation>Nest</translation>
    </message>
    <message>
        <source>Скамейка</source>
        <translation>Bench</translation>
    </message>
    <message>
        <source>Бабочки</source>
        <translation>Butterflies</translation>
    </message>
    <message>
        <source>Пруд</source>
        <translation>Pond</translation>
    </message>
    <message>
        <source>Арка</source>
        <translation>Arch</translation>
    </message>
    <message>
        <source>Качели радуют лесных друзей</source>
        <translation>The swing makes the forest friends happy</translation>
    </message>
    <message>
        <source>Клумба радует лесных друзей</source>
        <translation>The flower bed makes the forest friends happy</translation>
    </message>
    <message>
        <source>Фонарик радует лесных друзей</source>
        <translation>The lantern makes the forest friends happy</translation>
    </message>
    <message>
        <source>Столик радует лесных друзей</source>
        <translation>The table makes the forest friends happy</translation>
    </message>
    <message>
        <source>Гнездо радует лесных друзей</source>
        <translation>The nest makes the forest friends happy</translation>
    </message>
    <message>
        <source>Скамейка радует лесных друзей</source>
        <translation>The bench makes the forest friends happy</translation>
    </message>
    <message>
        <source>Бабочки радуют лесных друзей</source>
        <translation>The butterflies make the forest friends happy</translation>
    </message>
    <message>
        <source>Пруд радует лесных друзей</source>
        <translation>The pond makes the forest friends happy</translation>
    </message>
    <message>
        <source>Арка радует лесных друзей</source>
        <translation>The arch makes the forest friends happy</translation>
    </message>
</context>
<context>
    <name>MiniGameScreen</name>
    <message>
        <source>Все уровни пройдены!</source>
        <translation>Every level is done!</translation>
    </message>
    <message>
        <source>Игра пройдена до конца. Молодец!</source>
        <translation>You played the whole game. Well done!</translation>
    </message>
    <message>
        <source>Молодец!</source>
        <translation>Well done!</translation>
    </message>
    <message>
        <source>Уровень пройден</source>
        <translation>Level done</translation>
    </message>
    <message>
        <source>Следующий уровень  ›</source>
        <translation>Next level  ›</translation>
    </message>
    <message>
        <source>Сыграть сначала  ↻</source>
        <translation>Play again  ↻</translation>
    </message>
    <message>
        <source>▶  Начать</source>
        <translation>▶  Start</translation>
    </message>
</context>
<context>
    <name>ParentCornerScreen</name>
    <message>
        <source>Медленно</source>
        <translation>Slow</translation>
    </message>
    <message>
        <source>Обычно</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Быстрее</source>
        <translation>Faster</translation>
    </message>
    <message>
        <source>%1 мин</source>
        <translation>%1 min</translation>
    </message>
    <message>
        <source>‹ Все игры</source>
        <translation>‹ All games</translation>
    </message>
    <message>
        <source>Успехи</source>
        <translation>Progress</translation>
    </message>
    <message>
        <source>Настройки</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Копия</source>
        <translation>Backup</translation>
    </message>
    <message>
        <source>Дети</source>
        <translation>Children</translation>
    </message>
    <message>
        <source>Пройдено уровней</source>
        <translation>Levels done</translation>
    </message>
    <message>
        <source>Истории: %1 из %2</source>
        <translation>Stories: %1 of %2</translation>
    </message>
    <message>
        <source>◦ %1 — шаг %2 из %3</source>
        <translation>◦ %1 — step %2 of %3</translation>
    </message>
    <message>
        <source>Подарки поляны: %1 из %2 · жителей: %3</source>
        <translation>Meadow gifts: %1 of %2 · residents: %3</translation>
    </message>
    <message>
        <source>Время игры за 14 дней</source>
        <translation>Play time over 14 days</translation>
    </message>
    <message>
        <source>Сегодня: %1</source>
        <translation>Today: %1</translation>
    </message>
    <message>
        <source>Как идут дела</source>
        <translation>How it is going</translation>
    </message>
    <message>
        <source>«%1»</source>
        <translation>“%1”</translation>
    </message>
    <message>
        <source>Пока мало игр, чтобы судить. Загляните сюда через несколько дней.</source>
        <translation>Too few games to tell yet. Look in again in a few days.</translation>
    </message>
    <message>
        <source>Всё идёт ровно: ни одна игра не даётся труднее других.</source>
        <translation>All is going evenly: no game is harder than the others.</translation>
    </message>
    <message>
        <source>Легче всего: %1.</source>
        <translation>Easiest: %1.</translation>
    </message>
    <message>
        <source>Легче всего: %1; стоит помочь: %2.</source>
        <translation>Easiest: %1; worth helping with: %2.</translation>
    </message>
    <message>
        <source>Выкл</source>
        <translation>Off</translation>
    </message>
    <message>
        <source>Музыка</source>
        <translation>Music</translation>
    </message>
    <message>
        <source>Звуки и голос</source>
        <translation>Sounds and voice</translation>
    </message>
    <message>
        <source>Голос, который ведёт ребёнка</source>
        <translation>The voice that guides the child</translation>
    </message>
    <message>
        <source>Включён</source>
        <translation>On</translation>
    </message>
    <message>
        <source>Выключен</source>
        <translation>Off</translation>
    </message>
    <message>
        <source>Скорость речи</source>
        <translation>Speaking speed</translation>
    </message>
    <message>
        <source>Подсказка, если ребёнок долго ничего не нажимает</source>
        <translation>A hint when the child presses nothing for a while</translation>
    </message>
    <message>
        <source>Да</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Нет</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Язык (сейчас задан при запуске)</source>
        <translation>Language (set by the launch switch for now)</translation>
    </message>
    <message>
        <source>Язык</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>Русский</source>
        <translation>Russian</translation>
    </message>
    <message>
        <source>Как играть</source>
        <translation>How to play</translation>
    </message>
    <message>
        <source>Первые шаги</source>
        <translation>First steps</translation>
    </message>
    <message>
        <source>Умею сам</source>
        <translation>On my own</translation>
    </message>
    <message>
        <source>По уровню</source>
        <translation>By level</translation>
    </message>
    <message>
        <source>Парочки: сколько пар</source>
        <translation>Pairs: how many pairs</translation>
    </message>
    <message>
        <source>Парочки вдвоём или втроём</source>
        <translation>Pairs for two or three players</translation>
    </message>
    <message>
        <source>Вместе</source>
        <translation>Together</translation>
    </message>
    <message>
        <source>Соревнование</source>
        <translation>Contest</translation>
    </message>
    <message>
        <source>Пазлы: сколько деталей</source>
        <translation>Puzzles: how many pieces</translation>
    </message>
    <message>
        <source>Рыбалка</source>
        <translation>Fishing</translation>
    </message>
    <message>
        <source>Нажимаем на рыбку</source>
        <translation>Tap the fish</translation>
    </message>
    <message>
        <source>Ведём крючок</source>
        <translation>Move the hook</translation>
    </message>
    <message>
        <source>Каждый выбор сохраняется сразу.</source>
        <translation>Every choice is saved at once.</translation>
    </message>
    <message>
        <source>Копия успехов</source>
        <translation>Backup of progress</translation>
    </message>
    <message>
        <source>Все уровни, истории, поляна, раскраски, наклейки и настройки — в одном файле. С ним успехи переедут на новый компьютер или планшет.</source>
        <translation>All levels, stories, the meadow, coloured pages, stickers and settings in one file. With it, the progress moves to a new computer or tablet.</translation>
    </message>
    <message>
        <source>Сейчас: %1</source>
        <translation>Now: %1</translation>
    </message>
    <message>
        <source>Сохранить копию</source>
        <translation>Save a backup</translation>
    </message>
    <message>
        <source>Файл с датой в названии, по умолчанию в папку «Документы».</source>
        <translation>A file with the date in its name, in the Documents folder unless you choose another.</translation>
    </message>
    <message>
        <source>Восстановить из копии</source>
        <translation>Restore from a backup</translation>
    </message>
    <message>
        <source>Сначала покажем, что в копии; нынешние успехи сохранятся копией.</source>
        <translation>First we show what the backup holds; the current progress is kept as a backup.</translation>
    </message>
    <message>
        <source>Начать заново</source>
        <translation>Start over</translation>
    </message>
    <message>
        <source>Сотрёт успехи; перед этим мы сохраним копию.</source>
        <translation>Clears the progress; we save a backup first.</translation>
    </message>
    <message>
        <source>Восстановить эту копию?</source>
        <translation>Restore this backup?</translation>
    </message>
    <message>
        <source>без даты</source>
        <translation>no date</translation>
    </message>
    <message>
        <source>Копия от %1.
В ней %2.</source>
        <translation>Backup of %1.
Contents: %2.</translation>
    </message>
    <message>
        <source>Нынешние успехи заменятся; их копия сохранится в папке приложения.</source>
        <translation>The current progress will be replaced; a backup of it is kept in the app&apos;s folder.</translation>
    </message>
    <message>
        <source>Восстановить</source>
        <translation>Restore</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Начать заново?</source>
        <translation>Start over?</translation>
    </message>
    <message>
        <source>Точно начать заново?</source>
        <translation>Really start over?</translation>
    </message>
    <message>
        <source>Все уровни, истории, поляна, раскраски и настройки вернутся к началу.</source>
        <translation>All levels, stories, the meadow, coloured pages and settings go back to the start.</translation>
    </message>
    <message>
        <source>Это последний вопрос. Копию нынешних успехов мы сохраним в папке приложения, из неё всё можно вернуть.</source>
        <translation>This is the last question. We keep a backup of the current progress in the app&apos;s folder; everything can be brought back from it.</translation>
    </message>
    <message>
        <source>Да, начать заново</source>
        <translation>Yes, start over</translation>
    </message>
    <message>
        <source>Да, стереть</source>
        <translation>Yes, clear it</translation>
    </message>
    <message>
        <source>Копия Зельворов (*.zelvory)</source>
        <translation>Zelvory backup (*.zelvory)</translation>
    </message>
    <message>
        <source>Копия сохранена: %1</source>
        <translation>Backup saved: %1</translation>
    </message>
    <message>
        <source>Копия Зельворов (*.zelvory);;Все файлы (*)</source>
        <translation>Zelvory backup (*.zelvory);;All files (*)</translation>
    </message>
    <message>
        <source>Копия восстановлена. Прежние успехи сохранены: %1</source>
        <translation>Backup restored. The earlier progress is kept in: %1</translation>
    </message>
    <message>
        <source>Всё начато заново. Копия прежних успехов: %1</source>
        <translation>Everything starts over. A backup of the earlier progress: %1</translation>
    </message>
    <message>
        <source>Для взрослых</source>
        <translation>For grown-ups</translation>
    </message>
</context>
<context>
    <name>ParentGateCode</name>
    <message>
        <source>ноль</source>
        <translation>zero</translation>
    </message>
    <message>
        <source>один</source>
        <translation>one</translation>
    </message>
    <message>
        <source>два</source>
        <translation>two</translation>
    </message>
    <message>
        <source>три</source>
        <translation>three</translation>
    </message>
    <message>
        <source>четыре</source>
        <translation>four</translation>
    </message>
    <message>
        <source>пять</source>
        <translation>five</translation>
    </message>
    <message>
        <source>шесть</source>
        <translation>six</translation>
    </message>
    <message>
        <source>семь</source>
        <translation>seven</translation>
    </message>
    <message>
        <source>восемь</source>
        <translation>eight</translation>
    </message>
    <message>
        <source>девять</source>
        <translation>nine</translation>
    </message>
    <message>
        <source>Нажмите цифры: %1</source>
        <translation>Press the digits: %1</translation>
    </message>
</context>
<context>
    <name>ParentGateScreen</name>
    <message>
        <source>‹ Назад</source>
        <translation>‹ Back</translation>
    </message>
    <message>
        <source>Не та цифра. Начнём сначала.</source>
        <translation>That&apos;s not the digit. Let&apos;s start again.</translation>
    </message>
    <message>
        <source>Здесь успехи ребёнка, настройки и копия</source>
        <translation>The child&apos;s progress, the settings and the backup are here</translation>
    </message>
    <message>
        <source>Для взрослых</source>
        <translation>For grown-ups</translation>
    </message>
</context>
<context>
    <name>PlayTimeChart</name>
    <message>
        <source>всего %1 мин, больше всего %2 мин</source>
        <translation>in all %1 min, at most %2 min</translation>
    </message>
    <message>
        <source>%1 мин</source>
        <translation>%1 min</translation>
    </message>
</context>
<context>
    <name>ProfileChooser</name>
    <message>
        <source>Кто играет?</source>
        <translation>Who&apos;s playing?</translation>
    </message>
</context>
<context>
    <name>ProfileStore</name>
    <message>
        <source>Не удалось сохранить список детей: %1</source>
        <translation>Could not save the list of children: %1</translation>
    </message>
    <message>
        <source>Одного ребёнка удалить нельзя: начните с чистого листа во вкладке «Копия».</source>
        <translation>The only child cannot be removed: start over in the Backup tab instead.</translation>
    </message>
</context>
<context>
    <name>ProfilesPage</name>
    <message>
        <source>Дети</source>
        <translation>Children</translation>
    </message>
    <message>
        <source>У каждого ребёнка свои уровни, истории, поляна и раскраски. На первом экране ребёнок выбирает себя по картинке. Нажмите на картинку, чтобы изменить её, имя или сделать копию.</source>
        <translation>Each child has their own levels, stories, meadow and coloured pages. On the first screen a child picks themselves by a picture. Press a picture to change it or the name, or to make a backup.</translation>
    </message>
    <message>
        <source>уровней: %1</source>
        <translation>levels: %1</translation>
    </message>
    <message>
        <source>+ Добавить ребёнка</source>
        <translation>+ Add a child</translation>
    </message>
    <message>
        <source>Ребёнок: %1</source>
        <translation>Child: %1</translation>
    </message>
    <message>
        <source>Готово</source>
        <translation>Done</translation>
    </message>
    <message>
        <source>Картинка, по которой ребёнок узнаёт себя:</source>
        <translation>The picture the child knows themselves by:</translation>
    </message>
    <message>
        <source>Имя не написано</source>
        <translation>No name written</translation>
    </message>
    <message>
        <source>Имя: %1</source>
        <translation>Name: %1</translation>
    </message>
    <message>
        <source>Написать имя</source>
        <translation>Write a name</translation>
    </message>
    <message>
        <source>Сохранить копию</source>
        <translation>Save a backup</translation>
    </message>
    <message>
        <source>Восстановить</source>
        <translation>Restore</translation>
    </message>
    <message>
        <source>Удалить</source>
        <translation>Remove</translation>
    </message>
    <message>
        <source>Копия ребёнка — только его уровни, истории, поляна и раскраски; настройки устройства в неё не входят.</source>
        <translation>A child&apos;s backup holds only their levels, stories, meadow and coloured pages; the device&apos;s settings are not in it.</translation>
    </message>
    <message>
        <source>Удалить ребёнка «%1»?</source>
        <translation>Remove the child “%1”?</translation>
    </message>
    <message>
        <source>Точно удалить «%1»?</source>
        <translation>Really remove “%1”?</translation>
    </message>
    <message>
        <source>Его уровни, истории, поляна и раскраски исчезнут с этого устройства. Другие дети не изменятся.</source>
        <translation>The child&apos;s levels, stories, meadow and coloured pages will go from this device. The other children stay as they are.</translation>
    </message>
    <message>
        <source>Это последний вопрос. Копию мы сохраним в папке приложения, из неё всё можно вернуть.</source>
        <translation>This is the last question. We keep a backup in the app&apos;s folder; everything can be brought back from it.</translation>
    </message>
    <message>
        <source>Да, удалить</source>
        <translation>Yes, remove</translation>
    </message>
    <message>
        <source>Да, удалить совсем</source>
        <translation>Yes, remove for good</translation>
    </message>
    <message>
        <source>Больше детей добавить нельзя.</source>
        <translation>No more children can be added.</translation>
    </message>
    <message>
        <source>Ребёнок добавлен: выберите картинку и, если хотите, напишите имя.</source>
        <translation>Child added: choose a picture and, if you like, write a name.</translation>
    </message>
    <message>
        <source>Имя ребёнка</source>
        <translation>Child&apos;s name</translation>
    </message>
    <message>
        <source>Имя (можно не писать):</source>
        <translation>Name (you may leave it empty):</translation>
    </message>
    <message>
        <source>Сохранить копию ребёнка</source>
        <translation>Save the child&apos;s backup</translation>
    </message>
    <message>
        <source>Копия Зельворов (*.zelvory)</source>
        <translation>Zelvory backup (*.zelvory)</translation>
    </message>
    <message>
        <source>Копия сохранена: %1</source>
        <translation>Backup saved: %1</translation>
    </message>
    <message>
        <source>Восстановить ребёнка из копии</source>
        <translation>Restore the child from a backup</translation>
    </message>
    <message>
        <source>Копия Зельворов (*.zelvory);;Все файлы (*)</source>
        <translation>Zelvory backup (*.zelvory);;All files (*)</translation>
    </message>
    <message>
        <source>Восстановлено: %1. Прежнее сохранено: %2</source>
        <translation>Restored: %1. The earlier state is kept in: %2</translation>
    </message>
    <message>
        <source>Ребёнок удалён. Копия: %1</source>
        <translation>Child removed. Backup: %1</translation>
    </message>
</context>
<context>
    <name>ProgressStore</name>
    <message>
        <source>Не удалось сохранить прогресс: %1</source>
        <translation>Could not save the progress: %1</translation>
    </message>
</context>
<context>
    <name>SettingsFile</name>
    <message>
        <source>не удалось сохранить копию %1: %2</source>
        <translation>could not keep a copy of %1: %2</translation>
    </message>
</context>
<context>
    <name>SpotDifferenceRules</name>
    <message numerus="yes">
        <source>Осталось: %n отличий</source>
        <translation>
            <numerusform>%n difference left</numerusform>
            <numerusform>%n differences left</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>StageView</name>
    <message>
        <source>Зельворы</source>
        <translation>Zelvory</translation>
    </message>
</context>
<context>
    <name>TitleCard</name>
    <message>
        <source>Зельворы</source>
        <translation>Zelvory</translation>
    </message>
    <message>
        <source>Добрые игры о животных и природе</source>
        <translation>Kind games about animals and nature</translation>
    </message>
    <message>
        <source>Играть  ›</source>
        <translation>Play  ›</translation>
    </message>
    <message>
        <source>Открыть новую 3D-мини-игру «Лесная тропа»</source>
        <translation>Open the new 3D mini game “Forest Run”</translation>
    </message>
    <message>
        <source>НОВИНКА · 3D-ПРИКЛЮЧЕНИЕ</source>
        <translation>NEW · 3D ADVENTURE</translation>
    </message>
    <message>
        <source>Лесная тропа</source>
        <translation>Forest Run</translation>
    </message>
    <message>
        <source>Побежали с лисёнком через лес и ручей!</source>
        <translation>Let&apos;s run with the little fox through the forest and over the stream!</translation>
    </message>
    <message>
        <source>Играть ›</source>
        <translation>Play ›</translation>
    </message>
    <message>
        <source>Первая часть игровой вселенной «Тинкули»</source>
        <translation>The first part of the Tinkuli game world</translation>
    </message>
</context>
<context>
    <name>TitleScreen</name>
    <message>
        <source>Сменить ребёнка</source>
        <translation>Change the child</translation>
    </message>
</context>
<context>
    <name>TwiceAskedPanel</name>
    <message>
        <source>Отмена</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>VoiceManager</name>
    <message>
        <source>Нажми зелёную кнопку с треугольником, чтобы начать.</source>
        <translation>Press the green button with the triangle to start.</translation>
    </message>
    <message>
        <source>Послушать подсказку</source>
        <translation>Hear the hint</translation>
    </message>
    <message>
        <source>и</source>
        <translation>and</translation>
    </message>
</context>
<context>
    <name>WorldState</name>
    <message>
        <source>Лесной пикник</source>
        <translation>Forest Picnic</translation>
    </message>
    <message>
        <source>Найди гостей для пикника</source>
        <translation>Find the guests for the picnic</translation>
    </message>
    <message>
        <source>Собери угощения для гостей</source>
        <translation>Gather treats for the guests</translation>
    </message>
    <message>
        <source>Собери картинку нашего моста</source>
        <translation>Put together the picture of our bridge</translation>
    </message>
    <message>
        <source>Помоги бобру построить мост</source>
        <translation>Help the beaver build the bridge</translation>
    </message>
    <message>
        <source>Проводи зайчика к друзьям</source>
        <translation>Lead the bunny to its friends</translation>
    </message>
    <message>
        <source>Собери лесные семьи на праздник</source>
        <translation>Bring the forest families to the party</translation>
    </message>
    <message>
        <source>Цветущий сад</source>
        <translation>Blooming Garden</translation>
    </message>
    <message>
        <source>Вырасти угощение в саду</source>
        <translation>Grow a treat in the garden</translation>
    </message>
    <message>
        <source>Раскрась нового жителя поляны</source>
        <translation>Colour in a new meadow friend</translation>
    </message>
    <message>
        <source>Проводи садовника домой</source>
        <translation>Lead the gardener home</translation>
    </message>
    <message>
        <source>Верни саду потерянные детали</source>
        <translation>Find what the garden has lost</translation>
    </message>
    <message>
        <source>Лесной концерт</source>
        <translation>Forest Concert</translation>
    </message>
    <message>
        <source>Собери пары музыкантов</source>
        <translation>Match the musicians in pairs</translation>
    </message>
    <message>
        <source>Разучи лесную мелодию</source>
        <translation>Learn the forest tune</translation>
    </message>
    <message>
        <source>Пригласи рыбок по порядку</source>
        <translation>Invite the fish in order</translation>
    </message>
    <message>
        <source>Угости гостей после концерта</source>
        <translation>Treat the guests after the concert</translation>
    </message>
</context>
</TS>
