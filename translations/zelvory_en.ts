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
    <name>ColoringAlbumScreen</name>
    <message>
        <source>‹ Все игры</source>
        <translation>‹ All games</translation>
    </message>
    <message>
        <source>МОЙ АЛЬБОМ</source>
        <translation>MY ALBUM</translation>
    </message>
    <message>
        <source>Твои цвета и твои лесные истории</source>
        <translation>Your colours and your forest stories</translation>
    </message>
    <message>
        <source>Рисовать</source>
        <translation>Draw</translation>
    </message>
    <message>
        <source>Рисунков: %1</source>
        <translation>Pictures: %1</translation>
    </message>
    <message>
        <source>%1–%2 из %3 · Нажми, чтобы продолжить</source>
        <translation>%1–%2 of %3 · Tap a picture to go on</translation>
    </message>
    <message>
        <source>Раскрась первого друга, и рисунок появится здесь сам.</source>
        <translation>Colour your first friend, and the picture will appear here all by itself.</translation>
    </message>
    <message>
        <source>Раскрась первого друга — рисунок появится здесь автоматически</source>
        <translation>Colour your first friend, and the picture will appear here</translation>
    </message>
</context>
<context>
    <name>ColoringBookMechanics</name>
    <message>
        <source>Горошек</source>
        <translation>Polka dots</translation>
    </message>
    <message>
        <source>Полоски</source>
        <translation>Stripes</translation>
    </message>
    <message>
        <source>Без узора</source>
        <translation>No pattern</translation>
    </message>
    <message>
        <source>✿ Наклейки</source>
        <translation>✿ Stickers</translation>
    </message>
    <message>
        <source>▦ Узоры</source>
        <translation>▦ Patterns</translation>
    </message>
    <message>
        <source>Сначала раскрась своего друга.</source>
        <translation>Colour your friend first.</translation>
    </message>
</context>
<context>
    <name>ColoringLifeOverlay</name>
    <message>
        <source>‹ К рисунку</source>
        <translation>‹ My picture</translation>
    </message>
    <message>
        <source>Ещё раз</source>
        <translation>Again</translation>
    </message>
</context>
<context>
    <name>ColoringLivingPage</name>
    <message>
        <source>ТВОЙ ДРУГ ОЖИЛ!</source>
        <translation>YOUR FRIEND CAME TO LIFE!</translation>
    </message>
    <message>
        <source>На мою поляну</source>
        <translation>To my meadow</translation>
    </message>
</context>
<context>
    <name>ColoringPuppet</name>
    <message>
        <source>Зайчик слушает лес и любуется твоим цветком</source>
        <translation>The bunny is admiring your flower</translation>
    </message>
    <message>
        <source>Ёжик несёт яблоко домой</source>
        <translation>The hedgehog is carrying an apple home</translation>
    </message>
    <message>
        <source>Белочка радуется орешку и машет хвостом</source>
        <translation>The squirrel waves her tail with joy</translation>
    </message>
    <message>
        <source>Совёнок пробует свои крылышки</source>
        <translation>The little owl is trying out its wings</translation>
    </message>
    <message>
        <source>Лягушка прыгает над твоей кувшинкой</source>
        <translation>The frog jumps over your water lily</translation>
    </message>
    <message>
        <source>ТВОЙ РИСУНОК ОЖИЛ!</source>
        <translation>YOUR PICTURE CAME TO LIFE!</translation>
    </message>
</context>
<context>
    <name>ColoringScreen</name>
    <message>
        <source>‹  Уровни</source>
        <translation>‹  Levels</translation>
    </message>
    <message>
        <source>♪ Повторить</source>
        <translation>♪ Repeat</translation>
    </message>
    <message>
        <source>Раскрась лесного друга</source>
        <translation>Colour a forest friend</translation>
    </message>
    <message>
        <source>ВЫБЕРИ ЦВЕТ</source>
        <translation>PICK A COLOUR</translation>
    </message>
    <message>
        <source>Нажми на цвет, а потом на часть рисунка</source>
        <translation>Tap a colour, then a part of the picture</translation>
    </message>
    <message>
        <source>Можно выбрать любые цвета</source>
        <translation>Any colours you like</translation>
    </message>
    <message>
        <source>↶ Отменить</source>
        <translation>↶ Undo</translation>
    </message>
    <message>
        <source>Мой альбом</source>
        <translation>My album</translation>
    </message>
    <message>
        <source>ОЖИВШАЯ РАСКРАСКА  •  УРОВЕНЬ %1 ИЗ %2  •  %3</source>
        <translation>LIVING COLOURING BOOK  •  LEVEL %1 OF %2  •  %3</translation>
    </message>
    <message>
        <source>●  ОБЛАСТЕЙ: %1</source>
        <translation>●  PARTS: %1</translation>
    </message>
    <message>
        <source>✨ Оживить</source>
        <translation>✨ Bring to life</translation>
    </message>
    <message>
        <source>Следующая  ›</source>
        <translation>Next page  ›</translation>
    </message>
    <message>
        <source>ТВОРИ СВОБОДНО</source>
        <translation>COLOUR FREELY</translation>
    </message>
    <message>
        <source>Когда раскрасишь, нажми Оживить, и зверёк задвигается.</source>
        <translation>When you finish colouring, tap Bring to life, and your animal will move.</translation>
    </message>
</context>
<context>
    <name>DiscoFloor</name>
    <message>
        <source>Лисёнок</source>
        <translation>Little Fox</translation>
    </message>
    <message>
        <source>Зайчик</source>
        <translation>Bunny</translation>
    </message>
    <message>
        <source>Белочка</source>
        <translation>Squirrel</translation>
    </message>
    <message>
        <source>Ёжик</source>
        <translation>Hedgehog</translation>
    </message>
    <message>
        <source>Совёнок</source>
        <translation>Little Owl</translation>
    </message>
    <message>
        <source>Нажми — %1 покажет движение!</source>
        <translation>Tap, and %1 will show you a dance move!</translation>
    </message>
</context>
<context>
    <name>DiscoScreen</name>
    <message>
        <source>ТАНЦПОЛ ТИНКУЛЕЙ</source>
        <translation>TINKULI DANCE FLOOR</translation>
    </message>
    <message>
        <source>Вернуться к играм</source>
        <translation>Back to the games</translation>
    </message>
    <message>
        <source>ЛЕСНАЯ ДИСКОТЕКА</source>
        <translation>FOREST DISCO</translation>
    </message>
    <message>
        <source>Выбирай песню и танцуй вместе с Тинкулями!</source>
        <translation>Pick a song and dance with the Tinkuli!</translation>
    </message>
    <message>
        <source>ВЫБЕРИ ПЕСНЮ</source>
        <translation>PICK A SONG</translation>
    </message>
    <message>
        <source>♫  ПЕСНИ НА КОЛОНКЕ</source>
        <translation>♫  SONGS ON A SPEAKER</translation>
    </message>
    <message>
        <source>Песни Тинкули можно включить
на умной колонке. Скажите:
Включи песни Тинкули.</source>
        <translation>Tinkuli songs can play
on a smart speaker. Say:
“Play Tinkuli songs.”</translation>
    </message>
    <message>
        <source>♫  ПЕСНИ</source>
        <translation>♫  SONGS</translation>
    </message>
    <message>
        <source>♫  ВКЛЮЧИТЬ</source>
        <translation>♫  TURN ON</translation>
    </message>
    <message>
        <source>Песни Тинкули можно включить на умной колонке. Скажите: Включи песни Тинкули.</source>
        <translation>Tinkuli songs can play on a smart speaker. Just say: Play Tinkuli songs.</translation>
    </message>
    <message>
        <source>Включи песенку, и зверята потанцуют.</source>
        <translation>Play a song, and the animals will dance.</translation>
    </message>
</context>
<context>
    <name>FishingMechanics</name>
    <message>
        <source>Вести крючок</source>
        <translation>Guide the hook</translation>
    </message>
    <message>
        <source>Ловить нажатием</source>
        <translation>Catch by tapping</translation>
    </message>
    <message>
        <source>Веди крючок к подходящей рыбке</source>
        <translation>Guide the hook to the right fish</translation>
    </message>
</context>
<context>
    <name>FishingRules</name>
    <message>
        <source>Поймай одну рыбку</source>
        <translation>Catch a fish</translation>
    </message>
    <message numerus="yes">
        <source>Поймай %1 рыбок</source>
        <translation>
            <numerusform>Catch %1 fish</numerusform>
            <numerusform>Catch %1 fish</numerusform>
        </translation>
    </message>
    <message>
        <source>Поймай одну оранжевую рыбку</source>
        <translation>Catch the orange fish</translation>
    </message>
    <message numerus="yes">
        <source>Поймай %1 оранжевых рыбок</source>
        <translation>
            <numerusform>Catch %1 orange fish</numerusform>
            <numerusform>Catch %1 orange fish</numerusform>
        </translation>
    </message>
    <message>
        <source>Поймай одну синюю рыбку</source>
        <translation>Catch the blue fish</translation>
    </message>
    <message numerus="yes">
        <source>Поймай %1 синих рыбок</source>
        <translation>
            <numerusform>Catch %1 blue fish</numerusform>
            <numerusform>Catch %1 blue fish</numerusform>
        </translation>
    </message>
    <message>
        <source>Поймай одну красную рыбку</source>
        <translation>Catch the red fish</translation>
    </message>
    <message numerus="yes">
        <source>Поймай %1 красных рыбок</source>
        <translation>
            <numerusform>Catch %1 red fish</numerusform>
            <numerusform>Catch %1 red fish</numerusform>
        </translation>
    </message>
    <message>
        <source>Поймай одну полосатую рыбку</source>
        <translation>Catch the striped fish</translation>
    </message>
    <message numerus="yes">
        <source>Поймай %1 полосатых рыбок</source>
        <translation>
            <numerusform>Catch %1 striped fish</numerusform>
            <numerusform>Catch %1 striped fish</numerusform>
        </translation>
    </message>
    <message>
        <source>Поймай одну большую рыбку</source>
        <translation>Catch the big fish</translation>
    </message>
    <message numerus="yes">
        <source>Поймай %1 больших рыбок</source>
        <translation>
            <numerusform>Catch %1 big fish</numerusform>
            <numerusform>Catch %1 big fish</numerusform>
        </translation>
    </message>
    <message>
        <source>Поймай одну маленькую рыбку</source>
        <translation>Catch the small fish</translation>
    </message>
    <message numerus="yes">
        <source>Поймай %1 маленьких рыбок</source>
        <translation>
            <numerusform>Catch %1 small fish</numerusform>
            <numerusform>Catch %1 small fish</numerusform>
        </translation>
    </message>
    <message>
        <source>Поймай одну большую оранжевую рыбку</source>
        <translation>Catch the big orange fish</translation>
    </message>
    <message numerus="yes">
        <source>Поймай %1 больших оранжевых рыбок</source>
        <translation>
            <numerusform>Catch %1 big orange fish</numerusform>
            <numerusform>Catch %1 big orange fish</numerusform>
        </translation>
    </message>
    <message>
        <source>Поймай одну большую синюю рыбку</source>
        <translation>Catch the big blue fish</translation>
    </message>
    <message numerus="yes">
        <source>Поймай %1 больших синих рыбок</source>
        <translation>
            <numerusform>Catch %1 big blue fish</numerusform>
            <numerusform>Catch %1 big blue fish</numerusform>
        </translation>
    </message>
    <message>
        <source>Поймай одну большую красную рыбку</source>
        <translation>Catch the big red fish</translation>
    </message>
    <message numerus="yes">
        <source>Поймай %1 больших красных рыбок</source>
        <translation>
            <numerusform>Catch %1 big red fish</numerusform>
            <numerusform>Catch %1 big red fish</numerusform>
        </translation>
    </message>
    <message>
        <source>Поймай одну большую полосатую рыбку</source>
        <translation>Catch the big striped fish</translation>
    </message>
    <message numerus="yes">
        <source>Поймай %1 больших полосатых рыбок</source>
        <translation>
            <numerusform>Catch %1 big striped fish</numerusform>
            <numerusform>Catch %1 big striped fish</numerusform>
        </translation>
    </message>
    <message>
        <source>Поймай одну маленькую оранжевую рыбку</source>
        <translation>Catch the small orange fish</translation>
    </message>
    <message numerus="yes">
        <source>Поймай %1 маленьких оранжевых рыбок</source>
        <translation>
            <numerusform>Catch %1 small orange fish</numerusform>
            <numerusform>Catch %1 small orange fish</numerusform>
        </translation>
    </message>
    <message>
        <source>Поймай одну маленькую синюю рыбку</source>
        <translation>Catch the small blue fish</translation>
    </message>
    <message numerus="yes">
        <source>Поймай %1 маленьких синих рыбок</source>
        <translation>
            <numerusform>Catch %1 small blue fish</numerusform>
            <numerusform>Catch %1 small blue fish</numerusform>
        </translation>
    </message>
    <message>
        <source>Поймай одну маленькую красную рыбку</source>
        <translation>Catch the small red fish</translation>
    </message>
    <message numerus="yes">
        <source>Поймай %1 маленьких красных рыбок</source>
        <translation>
            <numerusform>Catch %1 small red fish</numerusform>
            <numerusform>Catch %1 small red fish</numerusform>
        </translation>
    </message>
    <message>
        <source>Поймай одну маленькую полосатую рыбку</source>
        <translation>Catch the small striped fish</translation>
    </message>
    <message numerus="yes">
        <source>Поймай %1 маленьких полосатых рыбок</source>
        <translation>
            <numerusform>Catch %1 small striped fish</numerusform>
            <numerusform>Catch %1 small striped fish</numerusform>
        </translation>
    </message>
    <message>
        <source>две</source>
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
        <source>оранжевую</source>
        <translation>orange</translation>
    </message>
    <message>
        <source>Оранжевая рыбка</source>
        <translation>The orange fish</translation>
    </message>
    <message>
        <source>синюю</source>
        <translation>blue</translation>
    </message>
    <message>
        <source>Синяя рыбка</source>
        <translation>The blue fish</translation>
    </message>
    <message>
        <source>красную</source>
        <translation>red</translation>
    </message>
    <message>
        <source>Красная рыбка</source>
        <translation>The red fish</translation>
    </message>
    <message>
        <source>полосатую</source>
        <translation>striped</translation>
    </message>
    <message>
        <source>Полосатая рыбка</source>
        <translation>The striped fish</translation>
    </message>
    <message>
        <source>Поймай рыбок по порядку: %1</source>
        <translation>Catch the fish in order: %1</translation>
    </message>
    <message>
        <source>Теперь поймай %1 рыбку</source>
        <translation>Now catch the %1 fish</translation>
    </message>
    <message>
        <source>%1 познакомилась с тобой и вернулась в пруд</source>
        <translation>%1 said hello and swam back to the pond</translation>
    </message>
</context>
<context>
    <name>FishingScreen</name>
    <message>
        <source>‹  Назад</source>
        <translation>‹  Back</translation>
    </message>
    <message>
        <source>🔊  Повторить</source>
        <translation>🔊  Repeat</translation>
    </message>
    <message>
        <source>Выбрать игру</source>
        <translation>Choose a game</translation>
    </message>
    <message>
        <source>УРОВЕНЬ %1</source>
        <translation>LEVEL %1</translation>
    </message>
    <message>
        <source>Коснись подходящей рыбки</source>
        <translation>Touch the matching fish</translation>
    </message>
    <message>
        <source>Поймано и отпущено %1 из %2</source>
        <translation>Caught and released %1 of %2</translation>
    </message>
    <message>
        <source>Эта рыбка не подходит, попробуй ещё</source>
        <translation>This fish does not match, try again</translation>
    </message>
    <message>
        <source>Попалась! Удочка поднимает рыбку</source>
        <translation>Caught! The rod is lifting the fish</translation>
    </message>
    <message>
        <source>РЫБАЛКА УДАЛАСЬ</source>
        <translation>FISHING COMPLETE</translation>
    </message>
    <message>
        <source>Все рыбки познакомились с тобой и вернулись в пруд</source>
        <translation>All the fish said hello and swam back to the pond</translation>
    </message>
    <message>
        <source>Рыбки ждут тебя на следующем уровне</source>
        <translation>The fish are waiting for you on the next level</translation>
    </message>
    <message>
        <source>Играть снова</source>
        <translation>Play again</translation>
    </message>
    <message>
        <source>Следующий уровень</source>
        <translation>Next level</translation>
    </message>
    <message>
        <source>Посмотри на подсвеченную рыбку. Она подходит к заданию.</source>
        <translation>Look at the glowing fish. It matches the task.</translation>
    </message>
</context>
<context>
    <name>ForestActivityRules</name>
    <message>
        <source>ДО</source>
        <translation>DO</translation>
    </message>
    <message>
        <source>МИ</source>
        <translation>MI</translation>
    </message>
    <message>
        <source>СОЛЬ</source>
        <translation>SOL</translation>
    </message>
    <message>
        <source>ДО↑</source>
        <translation>DO↑</translation>
    </message>
</context>
<context>
    <name>ForestActivityScreen</name>
    <message>
        <source>🌱 Морковка</source>
        <translation>🌱 Carrot</translation>
    </message>
    <message>
        <source>✿ Цветок</source>
        <translation>✿ Flower</translation>
    </message>
    <message>
        <source>💧 Полить</source>
        <translation>💧 Water</translation>
    </message>
    <message>
        <source>☀ Солнышко</source>
        <translation>☀ Sunshine</translation>
    </message>
    <message>
        <source>🧺 Собрать</source>
        <translation>🧺 Pick</translation>
    </message>
    <message>
        <source>Сажаем морковку</source>
        <translation>Let&apos;s plant carrots</translation>
    </message>
    <message>
        <source>Сажаем цветы</source>
        <translation>Let&apos;s plant flowers</translation>
    </message>
    <message>
        <source>Поливаем грядку</source>
        <translation>Let&apos;s water the garden bed</translation>
    </message>
    <message>
        <source>Дарим грядке свет</source>
        <translation>Let&apos;s give the bed some sunshine</translation>
    </message>
    <message>
        <source>Собираем готовый урожай</source>
        <translation>Let&apos;s pick what has grown</translation>
    </message>
    <message>
        <source>‹ Уровни</source>
        <translation>‹ Levels</translation>
    </message>
    <message>
        <source>У тебя получилось!</source>
        <translation>You did it!</translation>
    </message>
    <message>
        <source>На поляну</source>
        <translation>To the meadow</translation>
    </message>
    <message>
        <source>Ещё задание</source>
        <translation>Next task</translation>
    </message>
    <message>
        <source>Мост готов</source>
        <translation>The bridge is ready</translation>
    </message>
    <message>
        <source>Домик готов</source>
        <translation>The little house is ready</translation>
    </message>
    <message>
        <source>Мелодия сыграна</source>
        <translation>You played the tune</translation>
    </message>
    <message>
        <source>Урожай собран</source>
        <translation>Everything is picked</translation>
    </message>
    <message>
        <source>Сравни длину доски и поверни её в нужную сторону.</source>
        <translation>Look how long the board is, and turn it the right way.</translation>
    </message>
    <message>
        <source>Возьми подходящую доску. Нажми на неё, чтобы повернуть, и перетащи на мост.</source>
        <translation>Pick the board that fits. Tap it to turn it, then drag it onto the bridge.</translation>
    </message>
    <message>
        <source>Возьми подходящую доску. Нажми на неё, чтобы повернуть, и перетащи на домик.</source>
        <translation>Pick the board that fits. Tap it to turn it, then drag it onto the little house.</translation>
    </message>
    <message>
        <source>МОСТ</source>
        <translation>BRIDGE</translation>
    </message>
    <message>
        <source>ДОМИК</source>
        <translation>LITTLE HOUSE</translation>
    </message>
    <message>
        <source>↻ Повернуть выбранную</source>
        <translation>↻ Turn the board</translation>
    </message>
    <message>
        <source>Сравни длину и направление доски с местом на мосту</source>
        <translation>Check the board&apos;s length and which way it points</translation>
    </message>
    <message>
        <source>Перенеси доску на светлое место моста</source>
        <translation>Put the board on a bright place on the bridge</translation>
    </message>
    <message>
        <source>Перенеси доску на светлое место домика</source>
        <translation>Put the board on a bright place on the little house</translation>
    </message>
    <message>
        <source>Попробуй другую длину или поверни доску</source>
        <translation>Try a board of another length, or turn it</translation>
    </message>
    <message>
        <source>Подходит! Доска на месте</source>
        <translation>It fits! The board is in place</translation>
    </message>
    <message>
        <source>Послушай мелодию и повтори по порядку</source>
        <translation>Listen to the tune, then play it back note by note</translation>
    </message>
    <message>
        <source>▶ Послушать</source>
        <translation>▶ Listen</translation>
    </message>
    <message>
        <source>Сочинить свою</source>
        <translation>Make my own</translation>
    </message>
    <message>
        <source>▶ Моя мелодия</source>
        <translation>▶ My tune</translation>
    </message>
    <message>
        <source>Очистить мелодию</source>
        <translation>Clear my tune</translation>
    </message>
    <message numerus="yes">
        <source>Звуков в твоей мелодии: %n</source>
        <translation>
            <numerusform>Your tune has %n note</numerusform>
            <numerusform>Your tune has %n notes</numerusform>
        </translation>
    </message>
    <message>
        <source>Послушаем ещё раз. Начни с первого звука</source>
        <translation>Let&apos;s listen again. Start from the first note</translation>
    </message>
    <message>
        <source>Повторено: %1 / %2</source>
        <translation>Notes played: %1 / %2</translation>
    </message>
    <message>
        <source>Теперь твоя очередь</source>
        <translation>Now it is your turn</translation>
    </message>
    <message>
        <source>Сочиняй! Нажимай на зверят</source>
        <translation>Make up a tune! Tap the animals</translation>
    </message>
    <message>
        <source>Повтори услышанную мелодию</source>
        <translation>Play back the tune you heard</translation>
    </message>
    <message>
        <source>Выбирай звуки для своей мелодии</source>
        <translation>Choose the notes for your own tune</translation>
    </message>
    <message>
        <source>Посади семена, полей, согрей солнышком и собери урожай</source>
        <translation>Plant the seeds, water them, give them sunshine and pick what grows</translation>
    </message>
    <message>
        <source>Чередуй цветы и морковку на грядках</source>
        <translation>Flowers and carrots take turns along the beds</translation>
    </message>
    <message>
        <source>Сначала семена, потом вода, свет и урожай</source>
        <translation>Seeds first, then water, then sunshine, then picking</translation>
    </message>
    <message>
        <source>Растение радуется твоей заботе</source>
        <translation>The plant loves your care</translation>
    </message>
    <message>
        <source>Урожай готов! Выбери корзинку и собери</source>
        <translation>It&apos;s ready! Take the basket and pick it</translation>
    </message>
    <message>
        <source>Готово! Спасибо за помощь лесным друзьям.</source>
        <translation>All done! Thank you for helping your forest friends.</translation>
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
    <name>ForestPuzzleScreen</name>
    <message>
        <source>‹  Уровни</source>
        <translation>‹  Levels</translation>
    </message>
    <message>
        <source>👁  Показать картинку</source>
        <translation>👁  Show picture</translation>
    </message>
    <message>
        <source>По краям</source>
        <translation>Sort</translation>
    </message>
    <message>
        <source>ДЕТАЛИ</source>
        <translation>PIECES</translation>
    </message>
    <message>
        <source>ВОЗЬМИ ДЕТАЛЬ И ПЕРЕНЕСИ НА СВЕТЛУЮ КАРТИНКУ</source>
        <translation>TAKE A PIECE AND MOVE IT ONTO THE PALE PICTURE</translation>
    </message>
    <message>
        <source>СОБЕРИ КАРТИНКУ  •  УРОВЕНЬ %1 ИЗ %2  •  %3</source>
        <translation>PICTURE PUZZLE  •  LEVEL %1 OF %2  •  %3</translation>
    </message>
    <message>
        <source>Перенеси деталь на её место</source>
        <translation>Move each piece to its place</translation>
    </message>
    <message>
        <source>Подходит!</source>
        <translation>It fits!</translation>
    </message>
    <message>
        <source>Попробуй другое место</source>
        <translation>Try another place</translation>
    </message>
    <message>
        <source>Готово! Рассмотри свою лесную картинку.</source>
        <translation>Done! Take a look at your forest picture.</translation>
    </message>
    <message>
        <source>Перенеси подсвеченную деталь на такое же место в картинке.</source>
        <translation>Move the glowing piece to the same place in the picture.</translation>
    </message>
    <message>
        <source>Детали по краям лежат слева. Детали для середины лежат справа.</source>
        <translation>The edge pieces are on the left. The middle pieces are on the right.</translation>
    </message>
    <message>
        <source>Собрать сначала  ↻</source>
        <translation>Start over  ↻</translation>
    </message>
</context>
<context>
    <name>ForestRunnerScreen</name>
    <message>
        <source>Листочки: %1     Семечки: %2 / 3
Лучший результат: %3 · %4/3 семечки
Прохождение сохранено в «Зельворах».</source>
        <translation>Leaves: %1     Seeds: %2 / 3
Best run: %3 · %4/3 seeds
Your run is saved in Zelvory.</translation>
    </message>
    <message numerus="yes">
        <source>%n листочков</source>
        <translation>
            <numerusform>%n leaf</numerusform>
            <numerusform>%n leaves</numerusform>
        </translation>
    </message>
    <message>
        <source>Ура, мы на поляне! Собрано %1 и %2.</source>
        <translation>Hooray, we made it to the meadow! We found %1 and %2.</translation>
    </message>
    <message numerus="yes">
        <source>%n семечек</source>
        <translation>
            <numerusform>%n seed</numerusform>
            <numerusform>%n seeds</numerusform>
        </translation>
    </message>
    <message>
        <source>Осторожно, камень! Сверни в сторону.</source>
        <translation>Watch out, a rock! Move to the side.</translation>
    </message>
    <message>
        <source>Ой, вода! Перед ручьём надо прыгнуть.</source>
        <translation>Oops, water! Jump before the stream.</translation>
    </message>
    <message>
        <source>Ой, вода! Над озером беги по стволу, посередине.</source>
        <translation>Oops, water! Over the lake, run along the log in the middle.</translation>
    </message>
    <message>
        <source>Осторожно, корень! Пригнись или обеги его сбоку.</source>
        <translation>Watch out, a root! Duck, or run around it.</translation>
    </message>
    <message>
        <source>Ой, вода! Пруд обегаем по тропинке.</source>
        <translation>Oops, water! We run around the pond on the path.</translation>
    </message>
    <message>
        <source>Впереди камень! Сверни в сторону.</source>
        <translation>A rock ahead! Move to the side.</translation>
    </message>
    <message>
        <source>Впереди ручей! Нажми прыжок.</source>
        <translation>A stream ahead! Press jump.</translation>
    </message>
    <message>
        <source>Впереди озеро! Беги по стволу, посередине.</source>
        <translation>A lake ahead! Run along the log in the middle.</translation>
    </message>
    <message>
        <source>Впереди низкий корень! Пригнись.</source>
        <translation>A low root ahead! Duck.</translation>
    </message>
    <message>
        <source>У воды лучше прыгнуть, а над озером — держаться ствола.</source>
        <translation>Jump over the stream, and stay on the log over the lake.</translation>
    </message>
    <message>
        <source>На тропе камень. Перестройся или перепрыгни его.</source>
        <translation>A rock is on the path. Change lanes or jump over it.</translation>
    </message>
    <message>
        <source>Под низким корнем можно пригнуться или обежать сбоку.</source>
        <translation>Duck under the low root, or run around it.</translation>
    </message>
    <message>
        <source>К листочкам — стрелками или свайпом</source>
        <translation>Get the leaves: use the arrows or swipe</translation>
    </message>
    <message>
        <source>Перестраивайся к листочкам: ← → или A D</source>
        <translation>Move to the leaves: ← → or A D</translation>
    </message>
    <message>
        <source>Впереди камень — обойди или перепрыгни</source>
        <translation>A rock ahead: go around it or jump</translation>
    </message>
    <message>
        <source>Через ручей — прыжок перед водой!</source>
        <translation>Over the stream: jump before the water!</translation>
    </message>
    <message>
        <source>Озеро впереди — займи среднюю дорожку</source>
        <translation>A lake ahead: take the middle lane</translation>
    </message>
    <message>
        <source>По стволу · лисёнок держит равновесие</source>
        <translation>Along the log · the little fox keeps balance</translation>
    </message>
    <message>
        <source>Низкий корень — ↓ или обойди сбоку</source>
        <translation>A low root: ↓ or go around it</translation>
    </message>
    <message>
        <source>Поляна уже рядом!</source>
        <translation>The meadow is close!</translation>
    </message>
    <message>
        <source>Собирай листочки и золотые семечки</source>
        <translation>Collect leaves and golden seeds</translation>
    </message>
</context>
<context>
    <name>ForestTrailsMechanics</name>
    <message>
        <source>Ветка убрана! Дорожка открыта!</source>
        <translation>The branch is gone! The path is open!</translation>
    </message>
    <message>
        <source>Мост починен. Можно идти!</source>
        <translation>The bridge is fixed. Off we go!</translation>
    </message>
    <message>
        <source>Помоги открыть дорожку: убери ветку или принеси доску</source>
        <translation>Help open the path: move the branch or bring a plank</translation>
    </message>
    <message>
        <source>Проверим боковую дорожку и вернёмся к домику.</source>
        <translation>Let&apos;s check the side path and then go back to the house.</translation>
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
    <name>GameInfo</name>
    <message>
        <source>Лесные парочки</source>
        <translation>Forest Pairs</translation>
    </message>
    <message>
        <source>Играй в одиночку, вдвоём или втроём</source>
        <translation>Play alone, with two or with three</translation>
    </message>
    <message>
        <source>Мама и малыш</source>
        <translation>Mum and Baby</translation>
    </message>
    <message>
        <source>Соединяй малышей с их мамами</source>
        <translation>Bring the babies to their mums</translation>
    </message>
    <message>
        <source>Кто спрятался?</source>
        <translation>Who&apos;s Hiding?</translation>
    </message>
    <message>
        <source>Ищи зверят на лесной поляне</source>
        <translation>Find the animals in the forest clearing</translation>
    </message>
    <message>
        <source>Чем угостить?</source>
        <translation>Treat Time</translation>
    </message>
    <message>
        <source>Выбирай подходящую еду для зверят</source>
        <translation>Choose the right food for each animal</translation>
    </message>
    <message>
        <source>Дискотека</source>
        <translation>Disco</translation>
    </message>
    <message>
        <source>Танцуй со зверятами под весёлые песни</source>
        <translation>Dance with the animals to happy songs</translation>
    </message>
    <message>
        <source>Сад зайчика</source>
        <translation>Bunny&apos;s Garden</translation>
    </message>
    <message>
        <source>Посади, полей и собери урожай</source>
        <translation>Plant, water and pick what grows</translation>
    </message>
    <message>
        <source>Лесной оркестр</source>
        <translation>Forest Orchestra</translation>
    </message>
    <message>
        <source>Повтори мелодию и сочини свою</source>
        <translation>Play back a tune and make your own</translation>
    </message>
    <message>
        <source>Мастерская бобра</source>
        <translation>Beaver&apos;s Workshop</translation>
    </message>
    <message>
        <source>Выбирай, поворачивай и соединяй доски</source>
        <translation>Choose, turn and fit the boards</translation>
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
        <source>Лесная тропа</source>
        <translation>Forest Trail</translation>
    </message>
    <message>
        <source>Беги с лисёнком, прыгай через ручей и собирай листочки</source>
        <translation>Run with the little fox, jump the stream and collect leaves</translation>
    </message>
    <message>
        <source>Ожившая раскраска</source>
        <translation>Living Colouring Book</translation>
    </message>
    <message>
        <source>Раскрась друга — и он оживёт</source>
        <translation>Colour a friend and watch it come to life</translation>
    </message>
    <message>
        <source>Лесная рыбалка</source>
        <translation>Forest Fishing</translation>
    </message>
    <message>
        <source>Лови рыбок по цвету размеру и количеству</source>
        <translation>Catch fish by colour, size and number</translation>
    </message>
    <message>
        <source>Собери картинку</source>
        <translation>Picture Puzzle</translation>
    </message>
    <message>
        <source>Сложи лесную историю по кусочкам</source>
        <translation>Put a forest story together piece by piece</translation>
    </message>
    <message>
        <source>Найди отличие</source>
        <translation>Spot the Difference</translation>
    </message>
    <message>
        <source>Сравнивай две лесные картинки</source>
        <translation>Compare two forest pictures</translation>
    </message>
    <message>
        <source>Лесные тропинки</source>
        <translation>Forest Trails</translation>
    </message>
    <message>
        <source>Проведи зайчика домой и собери яблоки</source>
        <translation>Lead the bunny home and collect apples</translation>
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
    <name>LevelFactory</name>
    <message>
        <source>Тихая полянка</source>
        <translation>Quiet Clearing</translation>
    </message>
    <message>
        <source>Берёзовые секреты</source>
        <translation>Birch Secrets</translation>
    </message>
    <message>
        <source>Осенний хоровод</source>
        <translation>Autumn Dance</translation>
    </message>
    <message>
        <source>Хвойная тропа</source>
        <translation>Pine Path</translation>
    </message>
    <message>
        <source>Гости у ручья</source>
        <translation>Guests by the Stream</translation>
    </message>
    <message>
        <source>Озёрные прятки</source>
        <translation>Hide and Seek by the Lake</translation>
    </message>
    <message>
        <source>Тайна маленького пруда</source>
        <translation>Secret of the Little Pond</translation>
    </message>
    <message>
        <source>Цветочная поляна</source>
        <translation>Flower Meadow</translation>
    </message>
    <message>
        <source>Мшистая дорожка</source>
        <translation>Mossy Path</translation>
    </message>
    <message>
        <source>Лесная опушка</source>
        <translation>Forest Edge</translation>
    </message>
    <message>
        <source>Утро в лесу</source>
        <translation>Morning in the Forest</translation>
    </message>
    <message>
        <source>Семьи на поляне</source>
        <translation>Families in the Clearing</translation>
    </message>
    <message>
        <source>Прогулка у ручья</source>
        <translation>A Walk by the Stream</translation>
    </message>
    <message>
        <source>Встреча под берёзами</source>
        <translation>Meeting under the Birches</translation>
    </message>
    <message>
        <source>Лесной детский сад</source>
        <translation>Forest Nursery</translation>
    </message>
    <message>
        <source>Мамы спешат домой</source>
        <translation>Mums Hurry Home</translation>
    </message>
    <message>
        <source>Семейная тропинка</source>
        <translation>Family Path</translation>
    </message>
    <message>
        <source>Большая прогулка</source>
        <translation>A Long Walk</translation>
    </message>
    <message>
        <source>Праздник малышей</source>
        <translation>The Babies&apos; Party</translation>
    </message>
    <message>
        <source>Все семьи вместе</source>
        <translation>All the Families Together</translation>
    </message>
    <message>
        <source>Зелёная поляна</source>
        <translation>Green Clearing</translation>
    </message>
    <message>
        <source>Берёзовая роща</source>
        <translation>Birch Grove</translation>
    </message>
    <message>
        <source>Осенние пары</source>
        <translation>Autumn Pairs</translation>
    </message>
    <message>
        <source>Тайна хвойного леса</source>
        <translation>Secret of the Pine Forest</translation>
    </message>
    <message>
        <source>Карточки у ручья</source>
        <translation>Cards by the Stream</translation>
    </message>
    <message>
        <source>Озёрные друзья</source>
        <translation>Lake Friends</translation>
    </message>
    <message>
        <source>Гости у пруда</source>
        <translation>Guests by the Pond</translation>
    </message>
    <message>
        <source>Цветочные прятки</source>
        <translation>Hide and Seek in the Flowers</translation>
    </message>
    <message>
        <source>Мшистая тропа</source>
        <translation>Mossy Trail</translation>
    </message>
    <message>
        <source>Большой лесной сбор</source>
        <translation>The Big Forest Gathering</translation>
    </message>
    <message numerus="yes">
        <source>Соедини %n семей</source>
        <translation>
            <numerusform>Join %n family</numerusform>
            <numerusform>Join %n families</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Нажми на малыша, а потом найди его маму. Собери %n семей.</source>
        <translation>
            <numerusform>Tap a baby, then find its mum. Bring %n family together.</numerusform>
            <numerusform>Tap a baby, then find its mum. Bring %n families together.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Посмотри и запомни %n пар лесных друзей.</source>
        <translation>
            <numerusform>Look and remember %n pair of forest friends.</numerusform>
            <numerusform>Look and remember %n pairs of forest friends.</numerusform>
        </translation>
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
    <name>MagicCameraEffects</name>
    <message>
        <source>Без эффекта</source>
        <translation>No effect</translation>
    </message>
    <message>
        <source>💧 Слёзы</source>
        <translation>💧 Tears</translation>
    </message>
    <message>
        <source>🌈 Радуга</source>
        <translation>🌈 Rainbow</translation>
    </message>
    <message>
        <source>💗 Сердечки</source>
        <translation>💗 Hearts</translation>
    </message>
    <message>
        <source>✨ Искры</source>
        <translation>✨ Sparkles</translation>
    </message>
    <message>
        <source>🎉 Конфетти</source>
        <translation>🎉 Confetti</translation>
    </message>
    <message>
        <source>🫧 Пузыри</source>
        <translation>🫧 Bubbles</translation>
    </message>
</context>
<context>
    <name>MagicCameraMasks</name>
    <message>
        <source>Без маски</source>
        <translation>No mask</translation>
    </message>
    <message>
        <source>🐱 Ушки</source>
        <translation>🐱 Ears</translation>
    </message>
    <message>
        <source>🐰 Зайка</source>
        <translation>🐰 Bunny</translation>
    </message>
    <message>
        <source>🌈 Очки</source>
        <translation>🌈 Glasses</translation>
    </message>
    <message>
        <source>👑 Корона</source>
        <translation>👑 Crown</translation>
    </message>
    <message>
        <source>🌸 Цветы</source>
        <translation>🌸 Flowers</translation>
    </message>
    <message>
        <source>🪄 Волшебник</source>
        <translation>🪄 Wizard</translation>
    </message>
    <message>
        <source>🏴‍☠️ Пират</source>
        <translation>🏴‍☠️ Pirate</translation>
    </message>
    <message>
        <source>🔴 Носик</source>
        <translation>🔴 Nose</translation>
    </message>
    <message>
        <source>🥸 Усы</source>
        <translation>🥸 Moustache</translation>
    </message>
    <message>
        <source>🦸 Герой</source>
        <translation>🦸 Hero</translation>
    </message>
    <message>
        <source>😇 Нимб</source>
        <translation>😇 Halo</translation>
    </message>
    <message>
        <source>😈 Рожки</source>
        <translation>😈 Horns</translation>
    </message>
</context>
<context>
    <name>MagicCameraMechanics</name>
    <message>
        <source>Задание</source>
        <translation>New task</translation>
    </message>
    <message>
        <source>Моя рамка</source>
        <translation>My frame</translation>
    </message>
    <message>
        <source>Помаши зайчику и сделай снимок</source>
        <translation>Wave to the bunny and take a photo</translation>
    </message>
    <message>
        <source>Сделайте смешное фото вдвоём</source>
        <translation>Take a funny photo together</translation>
    </message>
    <message>
        <source>Покажи самую весёлую улыбку</source>
        <translation>Show your happiest smile</translation>
    </message>
</context>
<context>
    <name>MagicCameraScreen</name>
    <message>
        <source>Подготовка камеры…</source>
        <translation>Preparing the camera…</translation>
    </message>
    <message>
        <source>📷  Снимков: %1</source>
        <translation>📷  Photos: %1</translation>
    </message>
    <message>
        <source>Камера выключена</source>
        <translation>Camera is off</translation>
    </message>
    <message>
        <source>‹  Назад</source>
        <translation>‹  Back</translation>
    </message>
    <message>
        <source>Волшебная камера</source>
        <translation>Magic Camera</translation>
    </message>
    <message>
        <source>📷  Включить камеру</source>
        <translation>📷  Turn on camera</translation>
    </message>
    <message>
        <source>Можно вдвоём · маски обрабатываются только на устройстве</source>
        <translation>Two people can play · masks are processed only on this device</translation>
    </message>
    <message>
        <source>Маски</source>
        <translation>Masks</translation>
    </message>
    <message>
        <source>Эффекты</source>
        <translation>Effects</translation>
    </message>
    <message>
        <source>📸 Снимок</source>
        <translation>📸 Photo</translation>
    </message>
    <message>
        <source>Запрашиваю доступ к камере…</source>
        <translation>Requesting camera access…</translation>
    </message>
    <message>
        <source>Ищу доступную камеру…</source>
        <translation>Looking for a camera…</translation>
    </message>
    <message>
        <source>Камера не найдена. Проверь разрешение в настройках</source>
        <translation>Camera not found. Check permission in device settings</translation>
    </message>
    <message>
        <source>У камеры нет подходящего режима</source>
        <translation>The camera has no compatible mode</translation>
    </message>
    <message>
        <source>Не удалось подготовить камеру</source>
        <translation>Could not prepare the camera</translation>
    </message>
    <message>
        <source>Запускаю камеру…</source>
        <translation>Starting the camera…</translation>
    </message>
    <message>
        <source>Касайся экрана, если маску нужно передвинуть</source>
        <translation>Touch the screen if the mask needs to be moved</translation>
    </message>
    <message>
        <source>Камера работает только на этом устройстве</source>
        <translation>The camera works only on this device</translation>
    </message>
    <message>
        <source>Коснись лица на экране, чтобы передвинуть маску</source>
        <translation>Touch your face on the screen to move the mask</translation>
    </message>
    <message numerus="yes">
        <source>Найдено лиц: %n · маски следуют за вами</source>
        <translation>
            <numerusform>%n face found · the mask follows you</numerusform>
            <numerusform>%n faces found · the masks follow you</numerusform>
        </translation>
    </message>
    <message>
        <source>Сначала включи камеру</source>
        <translation>Turn on the camera first</translation>
    </message>
    <message>
        <source>Сначала нажми Включить камеру.</source>
        <translation>First press Turn on camera.</translation>
    </message>
    <message>
        <source>Снимок сохранён в папку «Изображения» ✨</source>
        <translation>Photo saved to Pictures ✨</translation>
    </message>
    <message>
        <source>Снимок готов и сохранён!</source>
        <translation>Your photo is ready and saved!</translation>
    </message>
    <message>
        <source>Не удалось сохранить снимок</source>
        <translation>Could not save the photo</translation>
    </message>
    <message>
        <source>Не получилось сохранить снимок. Позови взрослого.</source>
        <translation>The photo could not be saved. Ask a grown-up for help.</translation>
    </message>
    <message>
        <source>Не получилось включить камеру. Позови взрослого, он поможет.</source>
        <translation>The camera did not turn on. Ask a grown-up to help.</translation>
    </message>
    <message>
        <source>Камера не отвечает… Проверьте, что она подключена и не занята, и включите снова.</source>
        <translation>The camera is not responding… Check that it is connected and free, and turn it on again.</translation>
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
    <name>MemoryRules</name>
    <message>
        <source>Открой две одинаковые карточки</source>
        <translation>Turn over two matching cards</translation>
    </message>
    <message>
        <source>Ход игрока %1 — открой две карточки</source>
        <translation>Player %1&apos;s turn — turn over two cards</translation>
    </message>
    <message numerus="yes">
        <source>Команда • %n пар</source>
        <translation>
            <numerusform>Team • %n pair</numerusform>
            <numerusform>Team • %n pairs</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Игрок %1 • %n пар</source>
        <translation>
            <numerusform>Player %1 • %n pair</numerusform>
            <numerusform>Player %1 • %n pairs</numerusform>
        </translation>
    </message>
    <message>
        <source>Играю в одиночку</source>
        <translation>Playing alone</translation>
    </message>
    <message>
        <source>Вдвоём  •  ход игрока %1</source>
        <translation>Two players  •  Player %1&apos;s turn</translation>
    </message>
    <message>
        <source>Втроём  •  ход игрока %1</source>
        <translation>Three players  •  Player %1&apos;s turn</translation>
    </message>
    <message>
        <source>Выбрать режим</source>
        <translation>Choose how to play</translation>
    </message>
    <message>
        <source>Победил игрок %1!</source>
        <translation>Player %1 wins!</translation>
    </message>
    <message>
        <source>Ничья между игроками %1!</source>
        <translation>It&apos;s a tie between players %1!</translation>
    </message>
    <message numerus="yes">
        <source>Молодец! У тебя %n пар лесных друзей.</source>
        <translation>
            <numerusform>Well done! You found %n pair of forest friends.</numerusform>
            <numerusform>Well done! You found %n pairs of forest friends.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Вместе нашли %n пар лесных друзей!</source>
        <translation>
            <numerusform>Together you found %n pair of forest friends!</numerusform>
            <numerusform>Together you found %n pairs of forest friends!</numerusform>
        </translation>
    </message>
    <message>
        <source>Игрок %1 — %2</source>
        <translation>Player %1 — %2</translation>
    </message>
    <message>
        <source>Счёт: %1.  %2</source>
        <translation>Score: %1.  %2</translation>
    </message>
    <message numerus="yes">
        <source>Посмотри и запомни %n пар</source>
        <translation>
            <numerusform>Look and remember %n pair</numerusform>
            <numerusform>Look and remember %n pairs</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Посмотри и запомни %n пар лесных друзей.</source>
        <translation>
            <numerusform>Look and remember %n pair of forest friends.</numerusform>
            <numerusform>Look and remember %n pairs of forest friends.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Запоминай. Карточки спрячутся через %n секунд.</source>
        <translation>
            <numerusform>Remember them. The cards will hide in %n second.</numerusform>
            <numerusform>Remember them. The cards will hide in %n seconds.</numerusform>
        </translation>
    </message>
    <message>
        <source>Запоминай! Карточки спрячутся через %1</source>
        <translation>Remember them! The cards will hide in %1</translation>
    </message>
    <message numerus="yes">
        <source>Все %n уровней пройдены!</source>
        <translation>
            <numerusform>You finished %n level!</numerusform>
            <numerusform>You finished all %n levels!</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MemoryScreen</name>
    <message>
        <source>Играть в одиночку</source>
        <translation>Play alone</translation>
    </message>
    <message>
        <source>Все карточки твои</source>
        <translation>All the cards are yours</translation>
    </message>
    <message>
        <source>Играть вдвоём</source>
        <translation>Play with two</translation>
    </message>
    <message>
        <source>Ходите по очереди</source>
        <translation>Take turns</translation>
    </message>
    <message>
        <source>Играть втроём</source>
        <translation>Play with three</translation>
    </message>
    <message>
        <source>УРОВЕНЬ %1</source>
        <translation>LEVEL %1</translation>
    </message>
    <message>
        <source>Найди одинаковые пары</source>
        <translation>Find the matching pairs</translation>
    </message>
    <message>
        <source>Выбрать режим</source>
        <translation>Choose how to play</translation>
    </message>
    <message>
        <source>ЛЕСНЫЕ ПАРОЧКИ</source>
        <translation>FOREST PAIRS</translation>
    </message>
    <message>
        <source>Как будем играть?</source>
        <translation>How shall we play?</translation>
    </message>
    <message>
        <source>Открывай по две карточки и находи одинаковых лесных друзей.</source>
        <translation>Turn over two cards at a time and find forest friends that match.</translation>
    </message>
    <message>
        <source>Общая команда</source>
        <translation>One team together</translation>
    </message>
    <message>
        <source>Кто больше найдёт</source>
        <translation>Who finds more?</translation>
    </message>
    <message>
        <source>Сыграть ещё раз</source>
        <translation>Play again</translation>
    </message>
    <message>
        <source>УРОВЕНЬ %1 ИЗ %2  •  %3</source>
        <translation>LEVEL %1 OF %2  •  %3</translation>
    </message>
    <message>
        <source>Посмотри и запомни карточки</source>
        <translation>Look at the cards and remember them</translation>
    </message>
    <message>
        <source>Карточки прячутся…</source>
        <translation>The cards are hiding…</translation>
    </message>
    <message>
        <source>Карточки спрятались. %1</source>
        <translation>The cards are hidden. %1</translation>
    </message>
    <message>
        <source>Пара найдена: %1</source>
        <translation>A pair: %1</translation>
    </message>
    <message>
        <source>Пара! %1.</source>
        <translation>A pair! %1.</translation>
    </message>
    <message>
        <source>Запомни эти карточки</source>
        <translation>Remember these cards</translation>
    </message>
    <message>
        <source>Все пары найдены!</source>
        <translation>All pairs found!</translation>
    </message>
    <message>
        <source>Как будем играть? В одиночку, вдвоём или втроём?</source>
        <translation>How shall we play? Alone, with two or with three?</translation>
    </message>
    <message>
        <source>Посмотри на две подсвеченные карточки. Они одинаковые.</source>
        <translation>Look at the two glowing cards. They match.</translation>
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
    <name>MotherBabyMechanics</name>
    <message>
        <source>%1 зовёт свою маму.</source>
        <translation>%1 is calling for its mum.</translation>
    </message>
    <message>
        <source>Семьи</source>
        <translation>Families</translation>
    </message>
    <message>
        <source>По голосу</source>
        <translation>By voice</translation>
    </message>
    <message>
        <source>Проводи домой</source>
        <translation>Take them home</translation>
    </message>
</context>
<context>
    <name>MotherBabyRules</name>
    <message>
        <source>Соедини три семьи</source>
        <translation>Join three families</translation>
    </message>
    <message>
        <source>Нажми на малыша и найди его маму. Собери три семьи.</source>
        <translation>Tap a baby and find its mum. Bring three families together.</translation>
    </message>
    <message>
        <source>Найди маму: %1</source>
        <translation>Find %1&apos;s mum</translation>
    </message>
    <message>
        <source>Где мама? %1 ищет маму.</source>
        <translation>Where&apos;s mum? %1 is looking for its mum.</translation>
    </message>
    <message>
        <source>Это другая мама. Найди маму для %1.</source>
        <translation>That&apos;s a different mum. Find %1&apos;s mum.</translation>
    </message>
    <message>
        <source>Это другая мама. %1 ищет свою маму.</source>
        <translation>That&apos;s a different mum. %1 is looking for its own mum.</translation>
    </message>
    <message>
        <source>%1 нашёл маму!</source>
        <translation>%1 found its mum!</translation>
    </message>
    <message>
        <source>Правильно! %1 нашёл маму.</source>
        <translation>Yes! %1 found its mum.</translation>
    </message>
    <message numerus="yes">
        <source>Все %n уровней пройдены!</source>
        <translation>
            <numerusform>You finished %n level!</numerusform>
            <numerusform>You finished all %n levels!</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MotherBabyScreen</name>
    <message>
        <source>УРОВЕНЬ %1</source>
        <translation>LEVEL %1</translation>
    </message>
    <message>
        <source>Соедини мам и малышей</source>
        <translation>Bring the mums and babies together</translation>
    </message>
    <message>
        <source>МАЛЫШИ</source>
        <translation>BABIES</translation>
    </message>
    <message>
        <source>МАМЫ</source>
        <translation>MUMS</translation>
    </message>
    <message>
        <source>УРОВЕНЬ %1 ИЗ %2</source>
        <translation>LEVEL %1 OF %2</translation>
    </message>
    <message>
        <source>МАМА И МАЛЫШ</source>
        <translation>MUM AND BABY</translation>
    </message>
    <message>
        <source>Первые семьи</source>
        <translation>First Families</translation>
    </message>
    <message>
        <source>Нажми на малыша, а потом найди его маму.</source>
        <translation>Tap a baby, then find its mum.</translation>
    </message>
    <message>
        <source>Ты отлично знаешь лесные семьи</source>
        <translation>You know the forest families so well</translation>
    </message>
    <message>
        <source>Все семьи вместе!</source>
        <translation>All the families are together!</translation>
    </message>
    <message>
        <source>Спасибо за помощь малышам!</source>
        <translation>Thank you for helping the babies!</translation>
    </message>
    <message>
        <source>Сначала выбери малыша</source>
        <translation>Choose a baby first</translation>
    </message>
    <message>
        <source>Сначала выбери малыша.</source>
        <translation>Choose a baby first.</translation>
    </message>
    <message>
        <source>Попробуй ещё раз</source>
        <translation>Try again</translation>
    </message>
    <message>
        <source>Посмотри на подсвеченного малыша и его маму.</source>
        <translation>Look at the glowing baby and its mum.</translation>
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
    <name>SearchHud</name>
    <message>
        <source>УРОВЕНЬ %1</source>
        <translation>LEVEL %1</translation>
    </message>
    <message>
        <source>Найди трёх зверят</source>
        <translation>Find three animals</translation>
    </message>
</context>
<context>
    <name>SearchLevelGenerator</name>
    <message>
        <source>Найди %1.</source>
        <translation>Find %1.</translation>
    </message>
    <message numerus="yes">
        <source>Найди лесных друзей: %n</source>
        <translation>
            <numerusform>Find %n forest friend</numerusform>
            <numerusform>Find %n forest friends</numerusform>
        </translation>
    </message>
    <message>
        <source>Смотри внимательно!</source>
        <translation>Look closely!</translation>
    </message>
</context>
<context>
    <name>SearchMechanics</name>
    <message>
        <source>Послушай, кто спрятался: %1</source>
        <translation>Listen! Who&apos;s hiding? %1!</translation>
    </message>
    <message>
        <source>Прятки</source>
        <translation>Peekaboo</translation>
    </message>
    <message>
        <source>Силуэт</source>
        <translation>Shadows</translation>
    </message>
    <message>
        <source>Следы</source>
        <translation>Tracks</translation>
    </message>
    <message>
        <source>Голос</source>
        <translation>Voices</translation>
    </message>
    <message>
        <source>🔊 Кто спрятался?</source>
        <translation>🔊 Who&apos;s hiding?</translation>
    </message>
    <message>
        <source>Здесь кто-то спрятался. Теперь нажми на зверька.</source>
        <translation>Someone is hiding here. Now tap the animal.</translation>
    </message>
</context>
<context>
    <name>SearchRules</name>
    <message>
        <source>Ищем %1</source>
        <translation>Still looking for %1</translation>
    </message>
    <message>
        <source>Все нашлись: %1!</source>
        <translation>You found them all: %1!</translation>
    </message>
    <message>
        <source>Нашли %1!</source>
        <translation>You found %1!</translation>
    </message>
    <message>
        <source>Это %1 %2. %3</source>
        <extracomment>%1 the animal&apos;s colour, %2 its name, %3 the level&apos;s task said again</extracomment>
        <translation>That&apos;s the %1 %2. %3</translation>
    </message>
</context>
<context>
    <name>SearchScreen</name>
    <message>
        <source>ЛЕСНАЯ ПОЛЯНА</source>
        <translation>FOREST CLEARING</translation>
    </message>
    <message>
        <source>Кто спрятался?</source>
        <translation>Who&apos;s hiding?</translation>
    </message>
    <message>
        <source>Все уровни пройдены!</source>
        <translation>You finished every level!</translation>
    </message>
    <message>
        <source>Ты молодец: все лесные друзья нашлись!</source>
        <translation>Well done: you found all the forest friends!</translation>
    </message>
    <message>
        <source>Все нашлись!</source>
        <translation>Everyone is found!</translation>
    </message>
    <message>
        <source>Лесные друзья снова вместе</source>
        <translation>The forest friends are together again</translation>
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
    <name>SpokenList</name>
    <message>
        <source>%1, %2</source>
        <extracomment>Between two items of a list that goes on: &quot;лису, ёжика&quot;</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1 и %2</source>
        <extracomment>Before the last item of a list: &quot;лису, ёжика и белку&quot;</extracomment>
        <translation>%1 and %2</translation>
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
    <message>
        <source>Найди отличие</source>
        <translation>Spot the difference</translation>
    </message>
    <message>
        <source>Найди отличия</source>
        <translation>Spot the differences</translation>
    </message>
</context>
<context>
    <name>SpotDifferenceScreen</name>
    <message>
        <source>УРОВЕНЬ %1</source>
        <translation>LEVEL %1</translation>
    </message>
    <message>
        <source>Найди одно отличие</source>
        <translation>Find one difference</translation>
    </message>
    <message>
        <source>Подсказка</source>
        <translation>Hint</translation>
    </message>
    <message>
        <source>Повторить задание</source>
        <translation>Repeat the task</translation>
    </message>
    <message>
        <source>Нажимай на отличие в любой картинке</source>
        <translation>Tap a difference in either picture</translation>
    </message>
    <message>
        <source>ТИХАЯ ПОЛЯНА</source>
        <translation>QUIET GLADE</translation>
    </message>
    <message>
        <source>Найди отличие</source>
        <translation>Spot the difference</translation>
    </message>
    <message>
        <source>Посмотри на две картинки</source>
        <translation>Look at the two pictures</translation>
    </message>
    <message>
        <source>Все уровни пройдены!</source>
        <translation>You finished every level!</translation>
    </message>
    <message>
        <source>Ты отлично находишь отличия!</source>
        <translation>You are great at spotting differences!</translation>
    </message>
    <message>
        <source>Ты очень внимательно смотришь!</source>
        <translation>You look so carefully!</translation>
    </message>
    <message>
        <source>Все отличия найдены!</source>
        <translation>You found all the differences!</translation>
    </message>
    <message>
        <source>Посмотри ещё раз</source>
        <translation>Look again</translation>
    </message>
    <message>
        <source>Нашлось!</source>
        <translation>Found it!</translation>
    </message>
    <message>
        <source>Посмотри, где светится</source>
        <translation>Look where it glows</translation>
    </message>
    <message>
        <source>Посмотри в светящуюся область.</source>
        <translation>Look at the glowing spot.</translation>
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
    <name>TinkuliRunnerHud</name>
    <message>
        <source>ЛЕСНАЯ ТРОПА</source>
        <translation>FOREST TRAIL</translation>
    </message>
    <message>
        <source>Прыжок  ↑</source>
        <translation>Jump  ↑</translation>
    </message>
    <message>
        <source>Пригнуться  ↓</source>
        <translation>Duck  ↓</translation>
    </message>
    <message>
        <source>Свайп влево/вправо — дорожки   ·   вверх — прыжок   ·   вниз — пригнуться</source>
        <translation>Swipe left/right: lanes   ·   up: jump   ·   down: duck</translation>
    </message>
    <message>
        <source>← → / A D — дорожки     Пробел — прыжок     ↓ / S — пригнуться     Esc — пауза</source>
        <translation>← → / A D: lanes     Space: jump     ↓ / S: duck     Esc: pause</translation>
    </message>
    <message>
        <source>ТИНКУЛИ · ЗЕЛЬВОРЫ</source>
        <translation>TINKULI · ZELVORY</translation>
    </message>
    <message>
        <source>Лесная тропа</source>
        <translation>Forest Trail</translation>
    </message>
    <message>
        <source>Побежали!</source>
        <translation>Let&apos;s run!</translation>
    </message>
    <message>
        <source>На поляну</source>
        <translation>To the meadow</translation>
    </message>
    <message>
        <source>%1 / 200 м</source>
        <translation>%1 / 200 m</translation>
    </message>
    <message>
        <source>Листочки  %1</source>
        <translation>Leaves  %1</translation>
    </message>
    <message>
        <source>Семечки  %1 / 3</source>
        <translation>Seeds  %1 / 3</translation>
    </message>
    <message>
        <source>Передохнём?</source>
        <translation>Take a rest?</translation>
    </message>
    <message>
        <source>Лисёнок подождёт.
Продолжим с того же места.</source>
        <translation>The little fox will wait.
We&apos;ll go on from the same spot.</translation>
    </message>
    <message>
        <source>Продолжить</source>
        <translation>Keep going</translation>
    </message>
    <message>
        <source>Попробуем ещё</source>
        <translation>Let&apos;s try again</translation>
    </message>
    <message>
        <source>%1
Листочки сохранились до конца забега.</source>
        <translation>%1
You keep your leaves until the end of the run.</translation>
    </message>
    <message>
        <source>С ближайшей тропинки</source>
        <translation>From the nearest path</translation>
    </message>
    <message>
        <source>Мы на поляне!</source>
        <translation>We made it to the meadow!</translation>
    </message>
    <message>
        <source>Листочки: %1     Семечки: %2 / 3
Отличная прогулка!</source>
        <translation>Leaves: %1     Seeds: %2 / 3
What a great run!</translation>
    </message>
    <message>
        <source>Пробежать ещё раз</source>
        <translation>Run again</translation>
    </message>
    <message>
        <source>Короткое приключение с лисёнком:
повороты, ручей и ствол над озером.
Собери три золотые семечки!</source>
        <translation>A little adventure with the fox:
bends, a stream and a log over the lake.
Find three golden seeds!</translation>
    </message>
    <message>
        <source>Побежали!  ·  Пробел</source>
        <translation>Let&apos;s run!  ·  Space</translation>
    </message>
    <message>
        <source>Все мини-игры</source>
        <translation>All the games</translation>
    </message>
</context>
<context>
    <name>TinkuliRunnerRoute</name>
    <message>
        <source>Солнечная опушка</source>
        <translation>Sunny Clearing</translation>
    </message>
    <message>
        <source>Через ручей</source>
        <translation>Over the Stream</translation>
    </message>
    <message>
        <source>Берёзовый поворот</source>
        <translation>Birch Bend</translation>
    </message>
    <message>
        <source>По стволу над озером</source>
        <translation>Along the Log over the Lake</translation>
    </message>
    <message>
        <source>Под корнями</source>
        <translation>Under the Roots</translation>
    </message>
    <message>
        <source>Домой, на поляну</source>
        <translation>Home to the Meadow</translation>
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
    <name>TrailsScreen</name>
    <message>
        <source>ёжик</source>
        <translation>the hedgehog</translation>
    </message>
    <message>
        <source>ёжика</source>
        <translation>the hedgehog</translation>
    </message>
    <message>
        <source>ёжику</source>
        <translation>the hedgehog</translation>
    </message>
    <message>
        <source>ёжиком</source>
        <translation>the hedgehog</translation>
    </message>
    <message>
        <source>его</source>
        <translation>him</translation>
    </message>
    <message>
        <source>белочка</source>
        <translation>the squirrel</translation>
    </message>
    <message>
        <source>белочку</source>
        <translation>the squirrel</translation>
    </message>
    <message>
        <source>белочке</source>
        <translation>the squirrel</translation>
    </message>
    <message>
        <source>белочкой</source>
        <translation>the squirrel</translation>
    </message>
    <message>
        <source>её</source>
        <translation>her</translation>
    </message>
    <message>
        <source>‹ Уровни</source>
        <translation>‹ Levels</translation>
    </message>
    <message>
        <source>Повторить</source>
        <translation>Repeat</translation>
    </message>
    <message>
        <source>ЛЕСНЫЕ ТРОПИНКИ</source>
        <translation>FOREST TRAILS</translation>
    </message>
    <message>
        <source>Все яблоки доставлены. Можно отдохнуть на своей поляне.</source>
        <translation>All the apples are home. Time for a rest on your meadow.</translation>
    </message>
    <message>
        <source>На поляну</source>
        <translation>To the meadow</translation>
    </message>
    <message>
        <source>Ещё тропинка</source>
        <translation>Another trail</translation>
    </message>
    <message>
        <source>%1 подождёт. Возьми %2 и продолжай по дорожке</source>
        <translation>%1 will wait. Pick %2 up and keep going along the path</translation>
    </message>
    <message>
        <source>%1 дома! Спасибо за помощь!</source>
        <translation>%1 is home! Thank you for helping!</translation>
    </message>
    <message>
        <source>%1 дома!</source>
        <translation>%1 is home!</translation>
    </message>
    <message>
        <source>Веди %1 по светлой дорожке</source>
        <translation>Lead %1 along the bright path</translation>
    </message>
    <message>
        <source>Возьми %1 и веди к домику</source>
        <translation>Pick up %1 and head for the house</translation>
    </message>
    <message>
        <source>Яблоки %1/3 · %2</source>
        <translation>Apples %1/3 · %2</translation>
    </message>
    <message>
        <source>Есть яблочко!</source>
        <translation>Got an apple!</translation>
    </message>
    <message>
        <source>зайчик</source>
        <translation>the bunny</translation>
    </message>
    <message>
        <source>зайчика</source>
        <translation>the bunny</translation>
    </message>
    <message>
        <source>зайчику</source>
        <translation>the bunny</translation>
    </message>
    <message>
        <source>зайчиком</source>
        <translation>the bunny</translation>
    </message>
</context>
<context>
    <name>TreatChoiceMechanics</name>
    <message>
        <source>Угостить одного</source>
        <translation>Feed one friend</translation>
    </message>
    <message>
        <source>Собрать корзинку</source>
        <translation>Fill a basket</translation>
    </message>
    <message>
        <source>Корзинка для гостей</source>
        <translation>A basket for the guests</translation>
    </message>
    <message>
        <source>Угости зверька</source>
        <translation>Give the animal a treat</translation>
    </message>
    <message>
        <source>Собери три угощения по картинкам, затем раздай их гостям.</source>
        <translation>Pick the three treats in the pictures, then give them to the guests.</translation>
    </message>
    <message>
        <source>Корзинка собрана. Перенеси каждому гостю его угощение.</source>
        <translation>The basket is full. Now take each guest its treat.</translation>
    </message>
</context>
<context>
    <name>TreatRules</name>
    <message>
        <source>УРОВЕНЬ %1 ИЗ %2  •  %3</source>
        <translation>LEVEL %1 OF %2  •  %3</translation>
    </message>
    <message>
        <source>Правильно! %1</source>
        <translation>Yes! %1</translation>
    </message>
    <message>
        <source>Попробуй ещё. %1</source>
        <translation>Try again. %1</translation>
    </message>
    <message>
        <source>Это угощение не подходит. %1</source>
        <translation>That treat isn&apos;t right. %1</translation>
    </message>
    <message numerus="yes">
        <source>Угощение нашлось для всех %n лесных друзей.</source>
        <translation>
            <numerusform>A treat for your %n forest friend.</numerusform>
            <numerusform>There was a treat for all %n forest friends.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TreatScreen</name>
    <message>
        <source>КТО ПРИШЁЛ В ГОСТИ?</source>
        <translation>WHO HAS COME TO VISIT?</translation>
    </message>
    <message>
        <source>Белый зайчик</source>
        <translation>White bunny</translation>
    </message>
    <message>
        <source>Выбери подходящее угощение</source>
        <translation>Choose the right treat</translation>
    </message>
    <message>
        <source>УРОВЕНЬ %1</source>
        <translation>LEVEL %1</translation>
    </message>
    <message>
        <source>Чем угостить зайчика?</source>
        <translation>What shall we give the bunny?</translation>
    </message>
    <message>
        <source>Перенеси подсвеченное угощение в корзинку.</source>
        <translation>Move the glowing treat into the basket.</translation>
    </message>
    <message>
        <source>Нажми на подсвеченное угощение.</source>
        <translation>Tap the glowing treat.</translation>
    </message>
    <message>
        <source>Все друзья сыты!</source>
        <translation>Everyone has had a treat!</translation>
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
