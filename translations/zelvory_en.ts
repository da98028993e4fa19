<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ru">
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
    <name>GameInfo</name>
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
</TS>
